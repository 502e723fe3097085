# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation layout; the Debian package is built from debian/.
#
# The program looks for its data in "../share/quintora/" when it runs from a folder named
# "bin" or "games" (see AppDirFor), so these destinations belong together.
set(QUINTORA_INSTALL_BINDIR bin CACHE STRING "Folder of the programs under the prefix: bin, or games where games are kept apart")
set_property(CACHE QUINTORA_INSTALL_BINDIR PROPERTY STRINGS bin games)
set(QUINTORA_INSTALL_DATADIR share/quintora)

install(TARGETS quintora RUNTIME DESTINATION ${QUINTORA_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quintora.6 DESTINATION share/man/man6)
if(TARGET pbrain-quintora)
    install(TARGETS pbrain-quintora RUNTIME DESTINATION ${QUINTORA_INSTALL_BINDIR})
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/pbrain-quintora.6 DESTINATION share/man/man6)
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Languages DESTINATION ${QUINTORA_INSTALL_DATADIR}
    FILES_MATCHING PATTERN "*.lng")
install(FILES
    ${CMAKE_SOURCE_DIR}/data/music.mid
    ${CMAKE_SOURCE_DIR}/data/open.wav
    ${CMAKE_SOURCE_DIR}/data/banners.dat
    ${CMAKE_SOURCE_DIR}/data/Quintora.html
    DESTINATION ${QUINTORA_INSTALL_DATADIR})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/quintora.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/io.github.quintora.Quintora.metainfo.xml DESTINATION share/metainfo)

file(GLOB QUINTORA_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/quintora-*.png)
foreach(icon ${QUINTORA_ICONS})
    get_filename_component(icon_name ${icon} NAME)
    if(icon_name MATCHES "^quintora-([0-9]+)\\.png$")
        set(size ${CMAKE_MATCH_1})
        install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quintora.png)
    endif()
endforeach()
