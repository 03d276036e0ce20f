# Installs the project from its build directory into a fresh prefix, checks the installed tree,
# and builds the examples against that installation alone (CMake package and pkg-config), then
# runs the minimal one off screen. Called with -DSOURCE=<source tree> -DBUILD=<build directory>
# -DOUT=<scratch folder> -DGENERATOR=<CMake generator> -DCOMPILER=<C++ compiler>.
set(prefix ${OUT}/prefix)
file(REMOVE_RECURSE ${OUT})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(install ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# No installed file may name the machine's source or build folders: the package must work
# wherever it is copied.
foreach(folder ${SOURCE} ${BUILD})
  execute_process(COMMAND grep -rlF ${folder} ${prefix} OUTPUT_VARIABLE named RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    message(FATAL_ERROR "installed files name ${folder}:\n${named}")
  endif()
endforeach()

# Applications find every header below include/qvcalendar/ and nothing else on their include path:
# no generic folder (qt/, host/) sits there. The installed headers include only installed headers
# (the example programs below include only the widget's).
file(GLOB include_entries RELATIVE ${prefix}/include ${prefix}/include/*)
if(NOT include_entries STREQUAL "qvcalendar")
  message(FATAL_ERROR "include/ of ${prefix} holds '${include_entries}', not only qvcalendar/")
endif()
file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/qvcalendar/*)
set(all_headers "")
foreach(header ${headers})
  string(APPEND all_headers "#include <${header}>\n")
endforeach()
file(WRITE ${OUT}/all-headers.cpp "${all_headers}")

# Each library carries the version in its file name and the ABI (major.minor) in its SONAME.
foreach(name core widgets)
  file(GLOB_RECURSE library ${prefix}/libqvcalendar-${name}.so.*.*.*)
  if(NOT library MATCHES "libqvcalendar-${name}\\.so\\.1\\.80\\.0$")
    message(FATAL_ERROR "libqvcalendar-${name}.so.1.80.0 is not installed (found '${library}')")
  endif()
  run(readelf readelf -d ${library})
  if(NOT output MATCHES "SONAME\\) +Library soname: \\[libqvcalendar-${name}\\.so\\.1\\.80\\]")
    message(FATAL_ERROR "${library} has no SONAME libqvcalendar-${name}.so.1.80:\n${output}")
  endif()
endforeach()

# Designer's plugin finds the installed libraries from where Designer looks for it.
file(GLOB_RECURSE plugin ${prefix}/libqvcalendar-designer.so)
if(NOT plugin MATCHES "/qt6/plugins/designer/libqvcalendar-designer\\.so$")
  message(FATAL_ERROR "no Designer plugin in a qt6/plugins/designer folder of ${prefix}")
endif()
run(ldd ldd ${plugin})
if(NOT output MATCHES "libqvcalendar-widgets\\.so\\.1\\.80 => ${prefix}/")
  message(FATAL_ERROR "${plugin} does not load the installed library:\n${output}")
endif()

# The examples know only the installed package.
run(configure ${CMAKE_COMMAND} -S ${SOURCE}/examples -B ${OUT}/examples -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run(build ${CMAKE_COMMAND} --build ${OUT}/examples --parallel 2)

# Through pkg-config, for builds without CMake.
file(GLOB_RECURSE pc_file ${prefix}/qvcalendar-widgets.pc)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run(pkg-config pkg-config --cflags --libs qvcalendar-widgets)
separate_arguments(pc_flags UNIX_COMMAND "${output}")
run(pkg-config pkg-config --cflags qvcalendar-widgets)
separate_arguments(pc_cflags UNIX_COMMAND "${output}")
run(installed-headers ${COMPILER} -std=c++20 -fPIC -fsyntax-only ${OUT}/all-headers.cpp ${pc_cflags})
run(pkg-config-build ${COMPILER} -std=c++20 -fPIC ${SOURCE}/examples/minimal/main.cpp ${pc_flags}
    -o ${OUT}/minimal-pkg-config)

# Both builds load the installed libraries; the minimal window runs until it is stopped.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LD_LIBRARY_PATH} ${prefix}/lib)
foreach(program ${OUT}/examples/minimal ${OUT}/minimal-pkg-config)
  run(ldd ldd ${program})
  if(NOT output MATCHES "libqvcalendar-widgets\\.so\\.1\\.80 => ${prefix}/")
    message(FATAL_ERROR "${program} does not load the installed library:\n${output}")
  endif()
  execute_process(COMMAND timeout 3 ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT rc EQUAL 124)
    message(FATAL_ERROR "${program} ended by itself (${rc}) instead of showing its window:\n${out}")
  endif()
endforeach()

# Where the QML module is installed, the QML range picker, built from the package's import path
# alone, loads it and shows its window.
file(GLOB_RECURSE qmldir ${prefix}/qmldir)
if(qmldir)
  if(NOT EXISTS ${OUT}/examples/rangepicker)
    message(FATAL_ERROR "the QML module is installed but the range picker was not built")
  endif()
  set(ENV{QT_QUICK_BACKEND} software)
  execute_process(COMMAND timeout 3 ${OUT}/examples/rangepicker RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 124)
    message(FATAL_ERROR "the range picker ended by itself (${rc}) instead of showing its window:\n${out}")
  endif()
endif()

# The compiler's working folder, DWARF's compilation directory, is the build folder: a build folder
# outside the source tree is named by no map of the source folder. Unless this build lies outside
# already, a small one there (the core alone, with debug information) must install nothing that
# names either folder.
string(FIND "${BUILD}/" "${SOURCE}/" build_in_source)
if(build_in_source EQUAL 0)
  if(DEFINED ENV{TMPDIR})
    set(scratch $ENV{TMPDIR})
  else()
    set(scratch /tmp)
  endif()
  string(RANDOM LENGTH 8 token)
  set(outside ${scratch}/qvcalendar-outside-${token})
  set(outside_prefix ${OUT}/outside-prefix)
  run(outside-configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${outside} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=Debug -DQV_WITH_QT=OFF
      -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF -DQV_BUILD_APPS=OFF)
  run(outside-build ${CMAKE_COMMAND} --build ${outside} --parallel 2 --target qvcore)
  run(outside-install ${CMAKE_COMMAND} --install ${outside} --prefix ${outside_prefix})
  foreach(folder ${SOURCE} ${outside})
    execute_process(COMMAND grep -rlF ${folder} ${outside_prefix} OUTPUT_VARIABLE named
                    RESULT_VARIABLE rc)
    if(rc EQUAL 0)
      message(FATAL_ERROR "installed files of a build in ${outside} name ${folder}:\n${named}")
    endif()
  endforeach()
  file(GLOB_RECURSE library ${outside_prefix}/libqvcalendar-core.so.*.*.*)
  run(readelf readelf --debug-dump=info ${library})
  string(REGEX MATCHALL "DW_AT_comp_dir[^\n]*" comp_dirs "${output}")
  list(REMOVE_DUPLICATES comp_dirs)
  if(NOT comp_dirs)
    message(FATAL_ERROR "${library} has no debug information")
  endif()
  foreach(comp_dir ${comp_dirs})
    if(NOT comp_dir MATCHES ": qvcalendar-build$")
      message(FATAL_ERROR "${library} names its compilation directory otherwise: ${comp_dir}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${outside})
endif()
message("installed into ${prefix}, examples built and run")
