include(GoogleTest)

# orvo_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib... [UI])
# A GoogleTest executable registered with CTest. Every test knows the folder of
# its fixtures (ORVO_TEST_DATA_DIR) and the delivered program folder
# (ORVO_PROGRAM_DATA_DIR). UI tests run on the offscreen platform with a fixed
# locale and carry the label "ui".
function(orvo_add_test)
  cmake_parse_arguments(T "UI" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_UI)
    # Window tests run inside a QApplication.
    add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/ui_main.cpp)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Widgets Qt6::Test GTest::gtest)
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    ORVO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ORVO_PROGRAM_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_UI)
    gtest_discover_tests(${T_NAME}
      PROPERTIES LABELS ui
                 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8"
      DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# orvo_add_screen_scales(TARGET target FILTER gtest-filter)
# The UI tests of target that FILTER selects, registered again for screens of
# 1.5 and 2 device pixels per pixel (QT_SCALE_FACTOR), named "... at 1.5".
function(orvo_add_screen_scales)
  cmake_parse_arguments(S "" "TARGET;FILTER" "" ${ARGN})
  foreach(ratio 1.5 2)
    gtest_discover_tests(${S_TARGET}
      TEST_FILTER "${S_FILTER}"
      TEST_SUFFIX " at ${ratio}"
      PROPERTIES LABELS ui
                 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;QT_SCALE_FACTOR=${ratio}"
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
