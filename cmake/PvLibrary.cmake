# pv_library(name [MOC] DEPS ...): a static library of every source in the calling folder.
# Sources are globbed so that adding a file needs no edit of a shared list. MOC runs Qt's meta-object
# compiler, for the folders whose classes use Q_OBJECT.
function(pv_library name)
  cmake_parse_arguments(ARG "MOC" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
endfunction()

# pv_test(name [WIDGETS] [MOC] DEPS ...): one GoogleTest program of every *_test.cpp in the calling
# folder. Its main is headless (QGuiApplication) unless WIDGETS asks for the one with QApplication,
# which also shows the windows a test runs modally.
function(pv_test name)
  cmake_parse_arguments(ARG "WIDGETS;MOC" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE pv_test_main_widgets ${ARG_DEPS})
  else()
    target_link_libraries(${name} PRIVATE pv_test_main ${ARG_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
  target_compile_definitions(${name} PRIVATE PV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  # Light optimisation: test sources compile fastest at -O1 and still run quickly.
  target_compile_options(${name} PRIVATE -O1)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
