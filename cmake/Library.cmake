# How the libraries are built and where an installation puts them.
include(GNUInstallDirs)

option(QV_SHARED_LIBS "Build the core and the Qt backend as shared libraries" ON)
if(QV_SHARED_LIBS)
  set(QV_LIBRARY_TYPE SHARED)
  # No one replaces the libraries' functions by their own: calls inside them may go direct and be
  # inlined, as in a static build (GCC otherwise routes them through the PLT).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-semantic-interposition)
  endif()
else()
  set(QV_LIBRARY_TYPE STATIC)
endif()

set(QV_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/qvcalendar)
set(QV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/qvcalendar)

# Debug information and __FILE__ name the sources relative to the project and the build, so that
# an installed library carries no path of the machine that built it. A debugger finds the sources
# with "set substitute-path qvcalendar <source folder>".
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=qvcalendar/
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=qvcalendar-build/)

# qv_library_properties(TARGET NAME): the library installed as libqvcalendar-NAME and exported as
# qvcalendar::NAME, which is also its name inside this build. The ABI follows the minor version.
function(qv_library_properties target name)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME qvcalendar-${name}
    EXPORT_NAME ${name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    # Installed beside each other: the widgets library finds the core in its own folder.
    INSTALL_RPATH "$ORIGIN")
  add_library(qvcalendar::${name} ALIAS ${target})
  install(TARGETS ${target} EXPORT qvcalendarTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# qv_install_headers(FOLDER...): the headers of the given folders below src/, in the same layout.
function(qv_install_headers)
  foreach(folder ${ARGN})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder}/ DESTINATION ${QV_INSTALL_INCLUDEDIR}/${folder}
      FILES_MATCHING PATTERN "*.h" PATTERN "designer" EXCLUDE PATTERN "generator" EXCLUDE)
  endforeach()
endfunction()

# qv_install_program(TARGET): a program installed in bin/, finding the libraries in the prefix.
function(qv_install_program target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
