# The CMake package and the pkg-config files of an installation. Every path in them is relative to
# where they are installed, so an installed tree may be moved.
include(CMakePackageConfigHelpers)

install(EXPORT qvcalendarTargets NAMESPACE qvcalendar:: DESTINATION ${QV_INSTALL_CMAKEDIR})
# The folder of the QML modules: an application adds it to its engine's import path.
set(QV_INSTALL_QMLDIR ${CMAKE_INSTALL_LIBDIR}/qml)
if(TARGET qvquick)
  set(QV_WITH_QML_MODULE ON)
else()
  set(QV_WITH_QML_MODULE OFF)
endif()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/qvcalendarConfig.cmake.in
  ${PROJECT_BINARY_DIR}/qvcalendarConfig.cmake INSTALL_DESTINATION ${QV_INSTALL_CMAKEDIR}
  PATH_VARS QV_INSTALL_QMLDIR)
# The ABI may change with the minor version (the libraries' SONAME carries it).
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qvcalendarConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qvcalendarConfig.cmake
              ${PROJECT_BINARY_DIR}/qvcalendarConfigVersion.cmake
        DESTINATION ${QV_INSTALL_CMAKEDIR})

set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH QV_PC_PREFIX /${pkgconfig_dir} /)
string(REGEX REPLACE "/$" "" QV_PC_PREFIX "${QV_PC_PREFIX}")
set(pc_files qvcalendar-core)
if(QV_WITH_QT)
  list(APPEND pc_files qvcalendar-widgets)
endif()
foreach(pc ${pc_files})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${pkgconfig_dir})
endforeach()
