# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Adds every direct subfolder of the current source folder that has a CMakeLists.txt,
# so that a new tool, test group or benchmark needs no edit here.
function(quintora_add_subfolders)
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT entries)
    foreach(entry ${entries})
        if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
            add_subdirectory(${entry})
        endif()
    endforeach()
endfunction()
