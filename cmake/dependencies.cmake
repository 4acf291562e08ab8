set(CMAKE_AUTOMOC ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Concurrent Svg)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
# GLU's tessellator triangulates the solid fills of drawings read from other
# writers (libglu1-mesa-dev).
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
if(NOT TARGET OpenGL::GLU)
  message(FATAL_ERROR "GLU was not found: install libglu1-mesa-dev")
endif()
if(RYCAD_TESTS)
  find_package(GTest REQUIRED)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
  # The test library names the test's source and build folders in every
  # compile line. Nothing here looks data up through them, and without those
  # absolute paths a build in another clone hits the compiler cache.
  get_target_property(rycad_qt_test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER rycad_qt_test_defs EXCLUDE REGEX "^QT_TESTCASE_")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${rycad_qt_test_defs}")
endif()
if(RYCAD_BENCH)
  find_package(benchmark REQUIRED)
endif()
