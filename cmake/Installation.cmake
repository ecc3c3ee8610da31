# Installation: the editor, the companion tool and "Resources" in one program
# folder (the editor finds its resources beside its real location), commands
# on the PATH as links, a desktop entry and the icon in the hicolor theme.
set (VANDORIUM_PROGRAM_DIR "lib/vandorium-editor")
set (VANDORIUM_PACKAGING "${CMAKE_CURRENT_SOURCE_DIR}/tools/packaging")
set (VANDORIUM_STAGE "${CMAKE_BINARY_DIR}/install-stage")

add_custom_command (OUTPUT "${CMAKE_BINARY_DIR}/icons.stamp"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VANDORIUM_STAGE}/hicolor"
    COMMAND vandorium-resource-gen --icons "${VANDORIUM_STAGE}/hicolor" vandorium-editor
    COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/icons.stamp"
    DEPENDS vandorium-resource-gen
    COMMENT "Drawing the application icon")

# Relative links, so the package works wherever it is unpacked.
add_custom_command (OUTPUT "${CMAKE_BINARY_DIR}/links.stamp" "${VANDORIUM_STAGE}/changelog.gz"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VANDORIUM_STAGE}/bin"
    COMMAND ${CMAKE_COMMAND} -E create_symlink "../${VANDORIUM_PROGRAM_DIR}/vandorium-editor" "${VANDORIUM_STAGE}/bin/vandorium-editor"
    COMMAND ${CMAKE_COMMAND} -E create_symlink "../${VANDORIUM_PROGRAM_DIR}/vandorium-tool" "${VANDORIUM_STAGE}/bin/vandorium-tool"
    COMMAND gzip -9n -c "${VANDORIUM_PACKAGING}/changelog" > "${VANDORIUM_STAGE}/changelog.gz"
    COMMAND gzip -9n -c "${VANDORIUM_GENERATED_DOCS}/vandorium-editor.1" > "${VANDORIUM_STAGE}/vandorium-editor.1.gz"
    COMMAND gzip -9n -c "${VANDORIUM_GENERATED_DOCS}/vandorium-tool.1" > "${VANDORIUM_STAGE}/vandorium-tool.1.gz"
    COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/links.stamp"
    DEPENDS "${VANDORIUM_PACKAGING}/changelog" "${VANDORIUM_GENERATED_DOCS}/vandorium-editor.1" "${VANDORIUM_GENERATED_DOCS}/vandorium-tool.1"
    COMMENT "Preparing the package's links")

add_custom_target (vandorium_install_stage ALL DEPENDS "${CMAKE_BINARY_DIR}/icons.stamp" "${CMAKE_BINARY_DIR}/links.stamp")

install (PROGRAMS "$<TARGET_FILE:VandoriumEditor>" DESTINATION "${VANDORIUM_PROGRAM_DIR}" RENAME vandorium-editor)
# Installed under another name, so not a target CPack strips by itself.
install (CODE "execute_process (COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VANDORIUM_PROGRAM_DIR}/vandorium-editor\")")
install (TARGETS vandorium-tool RUNTIME DESTINATION "${VANDORIUM_PROGRAM_DIR}")
install (DIRECTORY "${VANDORIUM_RESOURCE_DIR}/" DESTINATION "${VANDORIUM_PROGRAM_DIR}/Resources"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install (FILES "${VANDORIUM_STAGE}/bin/vandorium-editor" "${VANDORIUM_STAGE}/bin/vandorium-tool" DESTINATION bin)
install (FILES "${VANDORIUM_PACKAGING}/vandorium-editor.desktop" DESTINATION share/applications)
install (DIRECTORY "${VANDORIUM_STAGE}/hicolor" DESTINATION share/icons)
install (FILES "${VANDORIUM_PACKAGING}/copyright" "${VANDORIUM_STAGE}/changelog.gz" DESTINATION share/doc/vandorium-editor)
install (FILES "${VANDORIUM_STAGE}/vandorium-editor.1.gz" "${VANDORIUM_STAGE}/vandorium-tool.1.gz" DESTINATION share/man/man1)
install (FILES "${VANDORIUM_PACKAGING}/lintian-overrides" DESTINATION share/lintian/overrides RENAME vandorium-editor)

set (CPACK_PACKAGE_NAME "vandorium-editor")
set (CPACK_PACKAGE_VENDOR "Brax")
set (CPACK_PACKAGE_CONTACT "Vandorium Editor developers <editor@example.com>")
set (CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and librarian for the Vandorium instrument")
set (CPACK_PACKAGE_DESCRIPTION "Vandorium Editor shapes the sound of a Vandorium connected over USB MIDI,
keeps a copy of the instrument's 32-slot preset bank in step over SysEx,
and keeps presets in library files that can be saved, numbered, merged,
imported, exported (also as standard .syx bank files) and sent back as a
bank. The package also holds vandorium-tool, its command-line companion.")
set (CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set (CPACK_STRIP_FILES TRUE)
set (CPACK_PACKAGE_FILE_NAME "vandorium-editor_${PROJECT_VERSION}_amd64")
set (CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set (CPACK_DEBIAN_PACKAGE_SECTION "sound")
set (CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set (CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The framework opens the X libraries at run time, so no linker can see
# them: these are the only dependencies written by hand (libX11 the editor
# links itself, so it is found with the others).
set (CPACK_DEBIAN_PACKAGE_DEPENDS "libxext6, libxrandr2, libxinerama1, libxcursor1")
set (CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set (CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/")
include (CPack)
