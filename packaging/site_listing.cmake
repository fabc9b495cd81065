# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# cmake -DSOURCE=<source dir> -DSITE=<site dir> -DFILES=<file of site files> -DOUT=<listing> -P site_listing.cmake
#
# Run at the end of every web build: writes the listing the site's archive is
# checked against (packaging/check_site.cmake), the commit the build was made
# from ("none" in a tree without git) and then every file the build makes in
# the site, relative to it, one a line in name order.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE commit
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT commit MATCHES "^[0-9a-f]+$")
  set(commit none)
endif()
file(STRINGS ${FILES} files)
set(relative)
foreach(file IN LISTS files)
  file(RELATIVE_PATH name ${SITE} ${file})
  list(APPEND relative ${name})
endforeach()
list(SORT relative)
list(REMOVE_DUPLICATES relative)
list(JOIN relative "\n" lines)
file(WRITE ${OUT}.tmp "commit ${commit}\n${lines}\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
