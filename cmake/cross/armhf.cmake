set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QRV_CROSS_TRIPLET arm-linux-gnueabihf)
set(QRV_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
