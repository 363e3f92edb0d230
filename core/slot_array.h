// Storage for the large tables of the run state, of which one run uses a few
// slots: a slot is made, value-initialised (zero for numbers), the first time
// an index reaches it, and every slot is dropped by Clear().  The reset of a
// run therefore costs what the previous run used, and the memory of a run is
// what it reaches, while the tables keep their capacities (the input limits).
//
//   SlotArray<T, N>        t[i] is slot i, 0 <= i < N (reading makes it too)
//   ColumnTable<T, R, C>   t[r][c], rows 0..R-1, columns 0..C-1, stored by
//                          column: a column of R values is made when first
//                          reached (for tables by node and load case, where a
//                          run reaches every node but few load cases)
//
// A slot once made keeps its address until Clear(), so references to it stay
// valid while other slots are made.  An index outside the capacity is a
// fault of the caller, as for std::array.
#pragma once

#include <array>
#include <cstddef>

namespace torvi {

template <class T, std::size_t N>
class SlotArray {
public:
    // Constant-initialised (no slot): a static table costs nothing at load.
    constexpr SlotArray() = default;
    constexpr ~SlotArray() { Clear(); }
    SlotArray(const SlotArray& other) { Copy_From(other); }
    SlotArray& operator=(const SlotArray& other) {
        if (this != &other) Copy_From(other);
        return *this;
    }
    SlotArray(SlotArray&& other) noexcept { Take_From(other); }
    SlotArray& operator=(SlotArray&& other) noexcept {
        if (this != &other) Take_From(other);
        return *this;
    }

    T& operator[](std::size_t i) { return Slot(i); }
    const T& operator[](std::size_t i) const { return Slot(i); }

    static constexpr std::size_t size() { return N; }
    // True once slot i has been made (nothing is made by asking).
    bool Has(std::size_t i) const { return i < N && slots_[i] != nullptr; }
    // Drops every slot: each reads as new again.
    constexpr void Clear() {
        for (T*& s : slots_) {
            delete s;
            s = nullptr;
        }
    }

private:
    T& Slot(std::size_t i) const {
        T*& s = slots_[i];
        if (s == nullptr) s = new T();
        return *s;
    }
    void Copy_From(const SlotArray& other) {
        Clear();
        for (std::size_t i = 0; i < N; ++i)
            if (other.slots_[i] != nullptr) slots_[i] = new T(*other.slots_[i]);
    }
    void Take_From(SlotArray& other) {
        Clear();
        slots_ = other.slots_;
        other.slots_.fill(nullptr);
    }

    mutable std::array<T*, N> slots_{};
};

template <class T, std::size_t R, std::size_t C>
class ColumnTable {
public:
    // Row r of the table: element c of it is t[r][c].
    class Row {
    public:
        T& operator[](std::size_t c) const { return columns_[c][row_]; }

    private:
        friend class ColumnTable;
        Row(SlotArray<std::array<T, R>, C>& columns, std::size_t row) : columns_(columns), row_(row) {}
        SlotArray<std::array<T, R>, C>& columns_;
        std::size_t row_;
    };

    Row operator[](std::size_t r) const { return Row(columns_, r); }
    // Every value of column c back to zero (T{}).
    void Clear_Column(std::size_t c) {
        if (columns_.Has(c)) columns_[c].fill(T{});
    }
    void Clear() { columns_.Clear(); }

private:
    mutable SlotArray<std::array<T, R>, C> columns_;
};

}  // namespace torvi
