# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A cross build on Debian with its multiarch cross toolchain and the
# target's own Debian libraries beside the machine's: gcc and g++ for the
# triplet (crossbuild-essential-ARCH), Qt for the target (qt6-base-dev:ARCH)
# and pkg-config's wrapper for the triplet, which reads the target's .pc
# files. Qt's tools (moc, rcc, uic) are the machine's own, which Debian's Qt
# for the target names. Programs built here, the tests among them, run
# through qemu-user; -L / lets it find the target's dynamic loader and
# libraries where multiarch installs them, beside the machine's, so that no
# binfmt handler is needed.
# Included by the toolchain files of each architecture, which set
# kartello_triplet, CMAKE_SYSTEM_PROCESSOR, kartello_qemu and, where the
# architecture needs them, kartello_qemu_options.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${kartello_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${kartello_triplet}-g++)
set(PKG_CONFIG_EXECUTABLE ${kartello_triplet}-pkg-config)
# Cached, so that -DCMAKE_CROSSCOMPILING_EMULATOR= names another one.
set(CMAKE_CROSSCOMPILING_EMULATOR ${kartello_qemu} -L / ${kartello_qemu_options}
    CACHE STRING "How this machine runs the target's programs")
