# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# Build tools (asset generators, block writer, embedder) run on the build machine.
# In a native build they are ordinary targets; a cross build (the windows preset)
# builds them with the host compiler through ExternalProject.
if(NOT CMAKE_CROSSCOMPILING)
  add_subdirectory(tools)
  set(HOST_TOOL_embed $<TARGET_FILE:embed>)
  set(HOST_TOOL_blockwriter $<TARGET_FILE:blockwriter>)
  set(HOST_TOOL_DEPENDS embed blockwriter)
else()
  include(ExternalProject)
  set(_host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
  ExternalProject_Add(host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools
    BINARY_DIR ${_host_tools_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=c++
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${_host_tools_dir}/embed ${_host_tools_dir}/blockwriter)
  set(HOST_TOOL_embed ${_host_tools_dir}/embed)
  set(HOST_TOOL_blockwriter ${_host_tools_dir}/blockwriter)
  set(HOST_TOOL_DEPENDS host_tools)
  # A cross build whose programs run here (through an emulator) builds its
  # tests too, and their media builders write through the tools' writers:
  # those are built for the target, only as the tests need them.
  if(CMAKE_CROSSCOMPILING_EMULATOR AND NOT WIN32 AND NOT EMSCRIPTEN)
    add_subdirectory(tools EXCLUDE_FROM_ALL)
  endif()
endif()
