// SPDX-License-Identifier: MIT
// The page's module's own malloc and free, in place of Emscripten's, which is ten times
// the size. The program keeps only a few strings and lists of boxes on the heap, so
// blocks come in powers of two from 32 bytes, each with its size class in front of it,
// and a freed block waits in its class's list for the next request of that class: what
// the heap takes stays within twice what the program holds at its most.

#include <cstddef>
#include <cstdint>

extern "C" unsigned char __heap_base; // where the linker leaves the memory free

namespace {

constexpr std::size_t headerSize = 16; // blocks stay 16-byte aligned, as malloc's must
constexpr std::size_t largestClass = 26; // 2 GiB, as much as the module's memory can hold
constexpr std::size_t pageSize = 65536;

void* g_freeBlocks[largestClass + 1]; // by size class, each linked through its blocks' first word
std::uintptr_t g_heapTop = reinterpret_cast<std::uintptr_t>(&__heap_base);

std::size_t blockSize(std::size_t sizeClass)
{
    return std::size_t{32} << sizeClass;
}

} // namespace

extern "C" void* malloc(std::size_t size)
{
    std::size_t sizeClass = 0;
    while (sizeClass <= largestClass && blockSize(sizeClass) - headerSize < size)
        ++sizeClass;
    if (sizeClass > largestClass)
        return nullptr;
    if (void* block = g_freeBlocks[sizeClass]) {
        g_freeBlocks[sizeClass] = *static_cast<void**>(block);
        return block;
    }
    const std::uintptr_t start = (g_heapTop + headerSize - 1) / headerSize * headerSize;
    const std::uintptr_t end = start + blockSize(sizeClass);
    const std::size_t memoryEnd = __builtin_wasm_memory_size(0) * pageSize;
    if (end > memoryEnd && __builtin_wasm_memory_grow(0, (end - memoryEnd + pageSize - 1) / pageSize) == SIZE_MAX)
        return nullptr;
    g_heapTop = end;
    *reinterpret_cast<std::size_t*>(start) = sizeClass;
    return reinterpret_cast<void*>(start + headerSize);
}

extern "C" void free(void* block)
{
    if (!block)
        return;
    const std::size_t sizeClass = *reinterpret_cast<std::size_t*>(static_cast<char*>(block) - headerSize);
    *static_cast<void**>(block) = g_freeBlocks[sizeClass];
    g_freeBlocks[sizeClass] = block;
}
