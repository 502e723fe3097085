// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/TranspositionTable.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quintora::master {

TranspositionTable::TranspositionTable(std::size_t bytes)
{
    std::size_t count = 1024;
    while (count * 2 * sizeof(TableEntry) <= bytes)
        count *= 2;
    // Zeroed pages from the system instead of a loop that zeroes them: a large table costs
    // nothing until the search reaches its entries, so making it fits in a move's time.
    entries_.reset(static_cast<TableEntry*>(std::calloc(count, sizeof(TableEntry))));
    if (!entries_)
        throw std::bad_alloc();
    mask_ = count - 1;
}

void TranspositionTable::Free::operator()(TableEntry* entries) const
{
    std::free(entries);
}

void TranspositionTable::clear()
{
    std::memset(static_cast<void*>(entries_.get()), 0, (mask_ + 1) * sizeof(TableEntry));
}

const TableEntry* TranspositionTable::find(uint64_t key) const
{
    const TableEntry& entry = entries_[key & mask_];
    return entry.key == key && entry.bound != Bound::None ? &entry : nullptr;
}

void TranspositionTable::store(uint64_t key, int score, int move, int depth, Bound bound)
{
    TableEntry& entry = entries_[key & mask_];
    if (entry.key == key || entry.age != age_ || depth >= entry.depth) {
        if (move < 0 && entry.key == key)
            move = entry.move;
        entry = {key,
                 static_cast<int16_t>(score),
                 static_cast<int16_t>(move),
                 static_cast<int8_t>(std::min(depth, 127)),
                 bound,
                 age_};
    }
}

} // namespace quintora::master
