# tillmate_add_qtest(<name> SOURCES ... LIBS ...): one Qt Test program under CTest, run on the
# offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(TILLMATE_QTEST_SUPPORT ${CMAKE_CURRENT_LIST_DIR})

if(NOT COMMAND tillmate_add_qtest)
  function(tillmate_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(WIN32)
      target_sources(${name} PRIVATE ${TILLMATE_QTEST_SUPPORT}/OffscreenFontsOnWindows.cpp)
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${TILLMATE_QTEST_SUPPORT})
    # Wine hands no QT_ variable to a Windows program: the platform goes as arguments there.
    # Qt Test's plain text goes to the debugger on Windows when no console is attached, so
    # CTest would show nothing of a failure: there the results are written as TAP.
    # The settings are the one registry key there, so the programs take turns at it.
    set(platform_arguments)
    if(WIN32)
      set(platform_arguments -platform offscreen -o -,tap)
    endif()
    add_test(NAME ${name} COMMAND ${name} ${platform_arguments})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TILLMATE_FIXTURES=${TILLMATE_QTEST_SUPPORT}/../../fixtures"
      TIMEOUT 180)
    if(WIN32)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK tillmate-settings)
    endif()
  endfunction()
endif()
