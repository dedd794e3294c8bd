# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's s390x, big-endian, from a Debian machine of another architecture:
#   apt-get install crossbuild-essential-s390x qt6-base-dev:s390x qemu-user-static
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake
set(kartello_triplet s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(kartello_qemu qemu-s390x-static)
# Its X clients share no memory with the X server. Debian 12's X server
# (21.1.7) answers a request for a shared segment with the sequence number
# in its own byte order, whatever the client's: a client of the other order
# takes the answer for no answer of its and loses its connection at its
# first window. Only an emulated big-endian client meets a little-endian
# server on one machine; without MIT-SHM, Qt sends its pictures over the
# connection itself.
set(kartello_qemu_options -E QT_XCB_NO_MITSHM=1)
include(${CMAKE_CURRENT_LIST_DIR}/DebianMultiarch.cmake)
