# Install and export: find_package(qrvproxysdk CONFIG) gives the target
# qrvproxysdk::qrvproxysdk with the public headers.
include(CMakePackageConfigHelpers)

set(QRV_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/qrvproxysdk)

install(TARGETS qrvproxysdk EXPORT qrvproxysdkTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/qrvproxysdk DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT qrvproxysdkTargets NAMESPACE qrvproxysdk:: DESTINATION ${QRV_PACKAGE_DIR})
# The build tree works as a package too, without installing.
export(EXPORT qrvproxysdkTargets NAMESPACE qrvproxysdk:: FILE ${PROJECT_BINARY_DIR}/qrvproxysdkTargets.cmake)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/qrvproxysdkConfig.cmake.in
  ${PROJECT_BINARY_DIR}/qrvproxysdkConfig.cmake
  INSTALL_DESTINATION ${QRV_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qrvproxysdkConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/qrvproxysdkConfig.cmake
  ${PROJECT_BINARY_DIR}/qrvproxysdkConfigVersion.cmake
  DESTINATION ${QRV_PACKAGE_DIR})
