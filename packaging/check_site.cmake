# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# check_site(<site dir> <commit>): stops with the names of the faults unless
# the site folder holds exactly the files its web build made (the listing
# beside it, site-files.txt, by packaging/site_listing.cmake) and that build
# was made from <commit> ("none" where either tree has no git: then only the
# files are compared). A file the build did not make is stray, or stale from
# an earlier build; a listed file that is missing was deleted since.
# Also runs as a script: cmake -DSITE=<dir> -DCOMMIT=<commit> -P check_site.cmake
cmake_minimum_required(VERSION 3.25)

function(check_site site commit)
  get_filename_component(listing ${site}/../site-files.txt ABSOLUTE)
  if(NOT EXISTS ${listing})
    message(FATAL_ERROR "The web site in ${site} has no listing of what its build made (${listing}): "
                        "build the web preset again")
  endif()
  file(STRINGS ${listing} listed)
  list(POP_FRONT listed built_from)
  string(REGEX REPLACE "^commit " "" built_from "${built_from}")
  if(NOT commit STREQUAL "none" AND NOT built_from STREQUAL "none" AND NOT commit STREQUAL built_from)
    message(FATAL_ERROR "The web site in ${site} was built from commit ${built_from}, not ${commit}: "
                        "build the web preset again")
  endif()
  file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${site} ${site}/*)
  set(stray ${present})
  list(REMOVE_ITEM stray ${listed})
  set(missing ${listed})
  list(REMOVE_ITEM missing ${present})
  set(faults)
  if(stray)
    list(SORT stray)
    list(JOIN stray ", " names)
    list(APPEND faults "not made by its web build (stray, or stale from an earlier build): ${names}")
  endif()
  if(missing)
    list(JOIN missing ", " names)
    list(APPEND faults "made by its web build but missing: ${names}")
  endif()
  if(faults)
    list(JOIN faults "; " faults)
    message(FATAL_ERROR "The web site in ${site} is not what its build made, ${faults}. "
                        "Remove the folder and build the web preset again.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  check_site(${SITE} ${COMMIT})
endif()
