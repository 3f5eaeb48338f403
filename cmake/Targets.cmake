# Adds every folder inside `parent` that has a CMakeLists.txt.
function(add_subdirectories_of parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# A library of every source in and below the current folder. A layer can only link the layers it
# names here, which keeps the dependencies pointing one way. EXCEPT leaves out a program's main file.
function(add_layer name)
    cmake_parse_arguments(layer "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${layer_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()

# A test program, `<folder>-tests`, of every source in and below the current folder. The arguments
# are the libraries it links.
function(add_test_program)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${folder}-tests ${sources})
    target_include_directories(${folder}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}-tests PRIVATE ${ARGN} GTest::gmock_main)
    target_compile_options(${folder}-tests PRIVATE -O0)
    set_target_properties(${folder}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
