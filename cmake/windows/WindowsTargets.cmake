# The Windows programs beyond the editor and the companion: the Windows test
# program, which runs under Wine (scripts/build-windows --test).

target_link_options (VandoriumEditor PRIVATE -mwindows)

# The companion carries the product's name, version and the editor's icon
# (which the framework's helper makes for the editor) in its resources.
set (VANDORIUM_EDITOR_ICON "${CMAKE_BINARY_DIR}/VandoriumEditor_artefacts/JuceLibraryCode/icon.ico")
configure_file ("${CMAKE_CURRENT_SOURCE_DIR}/cmake/windows/vandorium-tool.rc.in" "${CMAKE_BINARY_DIR}/generated/vandorium-tool.rc" @ONLY)
target_sources (vandorium-tool PRIVATE "${CMAKE_BINARY_DIR}/generated/vandorium-tool.rc")
add_dependencies (vandorium-tool VandoriumEditor)

find_path (VANDORIUM_GTEST_SOURCE "src/gtest-all.cc" PATHS /usr/src/googletest/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library (vandorium_gtest STATIC "${VANDORIUM_GTEST_SOURCE}/src/gtest-all.cc")
target_include_directories (vandorium_gtest SYSTEM PUBLIC "${VANDORIUM_GTEST_SOURCE}/include" PRIVATE "${VANDORIUM_GTEST_SOURCE}")

file (GLOB_RECURSE VANDORIUM_WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
list (FILTER VANDORIUM_WINDOWS_TEST_SOURCES EXCLUDE REGEX "/tests/(gui|layering)/")
list (FILTER VANDORIUM_WINDOWS_TEST_SOURCES EXCLUDE REGEX "/tests/fuzz/Fuzz(Main|SeedsMain)\\.cpp$")
list (FILTER VANDORIUM_WINDOWS_TEST_SOURCES EXCLUDE REGEX "/tests/tools/(XCloseWindow|SaveLoop)\\.cpp$")
list (FILTER VANDORIUM_WINDOWS_TEST_SOURCES EXCLUDE REGEX "/${VANDORIUM_OTHER_PLATFORMS}[A-Za-z]*\\.cpp$")

add_executable (vandorium-save-loop tests/tools/SaveLoop.cpp)
vandorium_executable (vandorium-save-loop vandorium_session)

add_executable (vandorium-windows-tests ${VANDORIUM_WINDOWS_TEST_SOURCES})
set_target_properties (vandorium-windows-tests PROPERTIES OUTPUT_NAME vandorium-tests)
vandorium_executable (vandorium-windows-tests)
target_link_libraries (vandorium-windows-tests PRIVATE vandorium_gtest)
target_include_directories (vandorium-windows-tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/tests")
# Paths beside the test program, so it runs wherever the bin folder goes.
target_compile_definitions (vandorium-windows-tests PRIVATE
    VANDORIUM_TOOL_PATH="vandorium-tool.exe"
    VANDORIUM_SAVE_LOOP_PATH="vandorium-save-loop.exe"
    VANDORIUM_FUZZ_REGRESSIONS="tests-fuzz-regressions"
    VANDORIUM_BUILT_RESOURCES="Resources")
add_dependencies (vandorium-windows-tests vandorium-tool vandorium-save-loop)

add_custom_command (TARGET vandorium-windows-tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/regressions" "${CMAKE_BINARY_DIR}/bin/tests-fuzz-regressions")
