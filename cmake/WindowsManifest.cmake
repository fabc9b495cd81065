# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
#
# windows_manifest(<name> <dpi awareness> <out>): writes the application
# manifest of a Windows program of this build: its processorArchitecture is
# the target's (a manifest that names another architecture stops the program
# from starting), its version the project's, with the Windows versions it is
# written for (7 to 11) and how it handles the screen's density:
#   unaware       the system scales the window (no setting);
#   system        the program scales itself to the density at start-up;
#   permonitorv2  the program follows each monitor's density.

# The windowsSettings each awareness declares.
set(_dpi_settings_unaware "")
set(_dpi_settings_system [[  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>
    </windowsSettings>
  </application>
]])
set(_dpi_settings_permonitorv2 [[  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>
    </windowsSettings>
  </application>
]])
# processorArchitecture per CMAKE_SYSTEM_PROCESSOR of the toolchain files.
set(_manifest_arch_x86 x86)
set(_manifest_arch_x86_64 amd64)

function(windows_manifest name dpi_awareness out)
  if(NOT DEFINED _dpi_settings_${dpi_awareness})
    message(FATAL_ERROR "windows_manifest(${name}): unknown DPI awareness \"${dpi_awareness}\"")
  endif()
  if(NOT DEFINED _manifest_arch_${CMAKE_SYSTEM_PROCESSOR})
    message(FATAL_ERROR "windows_manifest(${name}): no processorArchitecture for \"${CMAKE_SYSTEM_PROCESSOR}\"")
  endif()
  set(MANIFEST_NAME ${name})
  set(MANIFEST_ARCH ${_manifest_arch_${CMAKE_SYSTEM_PROCESSOR}})
  set(MANIFEST_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(MANIFEST_DPI_SETTINGS "${_dpi_settings_${dpi_awareness}}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/program.manifest.in ${out} @ONLY)
endfunction()
