// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Positions already searched, keyed by their Zobrist hash: a fixed array allocated once,
// newer and deeper results replacing older ones.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace quintora::master {

enum class Bound : uint8_t { None, Upper, Lower, Exact };

// All zero bytes is an empty entry, so the table can come from calloc.
struct TableEntry {
    uint64_t key;
    int16_t score;
    int16_t move;
    int8_t depth;
    Bound bound;
    uint8_t age;
};

class TranspositionTable {
public:
    // Takes the largest power of two of entries that fits in `bytes` (at least 1024).
    explicit TranspositionTable(std::size_t bytes);

    void clear();
    // Marks a new search, so that its entries win over those of earlier searches.
    void nextSearch() { ++age_; }
    const TableEntry* find(uint64_t key) const;
    void store(uint64_t key, int score, int move, int depth, Bound bound);
    std::size_t bytes() const { return (mask_ + 1) * sizeof(TableEntry); }

private:
    struct Free {
        void operator()(TableEntry* entries) const;
    };
    std::unique_ptr<TableEntry[], Free> entries_;
    std::size_t mask_;
    uint8_t age_ = 0;
};

} // namespace quintora::master
