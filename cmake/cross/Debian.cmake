# Cross builds with Debian's cross compilers and its multiarch libraries
# (scripts/deps.sh cross installs both); the tests run under qemu-user.
# Included by the per-architecture files beside this one, which set
# QRV_CROSS_TRIPLET and QRV_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QRV_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QRV_CROSS_TRIPLET}-g++)
# The multiarch folders: /usr/lib/<triplet>, and the same below CMAKE_PREFIX_PATH.
set(CMAKE_LIBRARY_ARCHITECTURE ${QRV_CROSS_TRIPLET})
# The target's loader and libraries are installed where qemu finds them.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QRV_CROSS_QEMU})
