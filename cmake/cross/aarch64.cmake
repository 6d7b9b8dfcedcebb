set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QRV_CROSS_TRIPLET aarch64-linux-gnu)
set(QRV_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
