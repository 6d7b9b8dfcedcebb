set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QRV_CROSS_TRIPLET arm-linux-gnueabihf)
set(QRV_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
# GCC notes that the ARM calling convention for some arguments changed in
# GCC 7.1; every object here is built by one compiler, so it does not matter.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
