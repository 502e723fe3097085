# Installation layout and the Debian package.
#
# The program looks for its data in "../share/quintora/" when it runs from a folder named
# "bin" (see AppDirFor), so these two destinations belong together.
set(QUINTORA_INSTALL_BINDIR bin)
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Orlenda)
set(CPACK_PACKAGE_CONTACT "Orlenda <${QUINTORA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five in a row against the computer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUINTORA_WEB_SITE})
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quintora is a board game for one player: you and the computer take turns
placing stones on a square board of 5 to 35 cells per side, and whoever
first lines up five or more stones across, down or diagonally wins.

The game offers four skill levels, undo and redo, hints, saved games,
statistics, eight skins, three window shapes, background music and
interface texts in five languages.")
# Library packages come from the linked libraries; the MIDI music needs a General MIDI
# sound font, which SDL2_mixer only recommends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | sf3-soundfont-gm")
include(CPack)
