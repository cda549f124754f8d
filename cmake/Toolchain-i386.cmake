# 32-bit x86 with the host's g++ (-m32) and Debian's i386 libraries:
#   cmake -S . -B build/i386 -DCMAKE_TOOLCHAIN_FILE=cmake/Toolchain-i386.cmake
# Floating point outside the world's numbers uses SSE2 registers, as 32-bit Windows compilers do
# by default; the world's own numbers use none.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(utf8cpp_DIR ${CMAKE_CURRENT_LIST_DIR}/i386)
