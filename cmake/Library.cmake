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

include(GenerateExportHeader)

set(QV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/qvcalendar)

# Every header is named as an application names it, <qvcalendar/...>, so that nothing but the
# folder qvcalendar/ is on anyone's include path. In this build that folder is src/ itself, through
# a link in the include root; generated headers take the same names below their own root. An
# installation puts the public headers in include/qvcalendar/.
set(QV_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
set(QV_GENERATED_ROOT ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${QV_INCLUDE_ROOT} ${QV_GENERATED_ROOT}/qvcalendar)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src ${QV_INCLUDE_ROOT}/qvcalendar SYMBOLIC)

# Debug information and __FILE__ name the sources relative to the project and the build, so that
# an installed library carries no path of the machine that built it. A debugger finds the sources
# with "set substitute-path qvcalendar <source folder>". The maps carry no trailing slash: the
# compiler's working folder (DWARF's compilation directory) is the build folder itself, or one of
# its folders, wherever the build folder lies. Where one folder holds the other, the longer map
# must come last, as the last matching map wins; the headers reached through the include root's
# link are named as the sources they are.
set(qv_prefix_maps ${PROJECT_SOURCE_DIR}=qvcalendar ${PROJECT_BINARY_DIR}=qvcalendar-build)
string(LENGTH "${PROJECT_SOURCE_DIR}" source_length)
string(LENGTH "${PROJECT_BINARY_DIR}" binary_length)
if(source_length GREATER binary_length)
  list(REVERSE qv_prefix_maps)
endif()
list(APPEND qv_prefix_maps ${QV_INCLUDE_ROOT}/qvcalendar=qvcalendar/src)
foreach(map ${qv_prefix_maps})
  add_compile_options(-ffile-prefix-map=${map})
endforeach()

# qv_add_library(TARGET NAME SOURCES...): the library installed as libqvcalendar-NAME and exported
# as qvcalendar::NAME, which is also its name inside this build. The ABI follows the minor version.
#
# It exports only what is marked QV_<NAME>_EXPORT (from the generated qvcalendar/<folder>/Export.h
# of the caller). The sources are compiled once, into TARGET-objects; the tests, benchmarks and fuzz
# targets link the same objects as the static TARGET-internal, which reaches everything, so that
# tests of internals (the selection list, the paint devices, the simulated platform's innards) need
# nothing exported for them. A program must not link both variants of a library.
function(qv_add_library target name)
  set(objects ${target}-objects)
  add_library(${objects} OBJECT ${ARGN})
  string(TOUPPER ${name} upper)
  set_target_properties(${objects} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    DEFINE_SYMBOL QV_${upper}_BUILDING)
  # An object library is no shared library: CMake does not define the symbol itself.
  target_compile_definitions(${objects} PRIVATE QV_${upper}_BUILDING)
  target_include_directories(${objects} PUBLIC ${QV_INCLUDE_ROOT} ${QV_GENERATED_ROOT})
  target_compile_features(${objects} PUBLIC cxx_std_20)

  add_library(${target} ${QV_LIBRARY_TYPE} $<TARGET_OBJECTS:${objects}>)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME qvcalendar-${name}
    EXPORT_NAME ${name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    # Installed beside each other: the widgets library finds the core in its own folder.
    INSTALL_RPATH "$ORIGIN")
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${QV_INCLUDE_ROOT}> $<BUILD_INTERFACE:${QV_GENERATED_ROOT}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # The headers use C++20 (defaulted comparisons, std::span): whoever includes them needs it too.
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(QV_SHARED_LIBS AND NOT (QV_SANITIZE OR QV_SANITIZE_THREAD OR QV_BUILD_FUZZ))
    # What a shared library uses of another must be exported there: found when linking it, not
    # when linking a program. (The sanitizers' run-time comes with the program.)
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
  if(NOT QV_SHARED_LIBS)
    target_compile_definitions(${objects} PUBLIC QV_${upper}_STATIC)
    target_compile_definitions(${target} PUBLIC QV_${upper}_STATIC)
  endif()
  add_library(qvcalendar::${name} ALIAS ${target})
  install(TARGETS ${target} EXPORT qvcalendarTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  add_library(${target}-internal STATIC EXCLUDE_FROM_ALL)
  target_link_libraries(${target}-internal PUBLIC ${objects})
endfunction()

# qv_export_header(TARGET NAME FOLDER): the header qvcalendar/FOLDER/Export.h with the macro
# QV_<NAME>_EXPORT that marks the library's API.
function(qv_export_header target name folder)
  string(TOUPPER ${name} upper)
  generate_export_header(${target}-objects
    BASE_NAME qv_${name}
    EXPORT_MACRO_NAME QV_${upper}_EXPORT
    NO_EXPORT_MACRO_NAME QV_${upper}_NO_EXPORT
    DEPRECATED_MACRO_NAME QV_${upper}_DEPRECATED
    STATIC_DEFINE QV_${upper}_STATIC
    EXPORT_FILE_NAME ${QV_GENERATED_ROOT}/qvcalendar/${folder}/Export.h)
endfunction()

# qv_install_headers(HEADER...): public headers, named by their path below src/ (or below the
# generated root's qvcalendar/), installed with the same path below include/qvcalendar/.
function(qv_install_headers)
  foreach(header ${ARGN})
    get_filename_component(folder ${header} DIRECTORY)
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${header})
      set(file ${PROJECT_SOURCE_DIR}/src/${header})
    else()
      set(file ${QV_GENERATED_ROOT}/qvcalendar/${header})
    endif()
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qvcalendar/${folder})
  endforeach()
endfunction()

# qv_install_program(TARGET): a program installed in bin/, finding the libraries in the prefix.
function(qv_install_program target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
