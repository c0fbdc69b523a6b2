#pragma once

#include <cstddef>
#include <deque>
#include <vector>

// A working list lent for the length of a call and kept for the next one, so that a call which
// needs a list of the moment (the children a touch is handed to, the shots over a cat) allocates
// only while it meets more items, or deeper nesting, than ever before. A call made inside
// another's borrows the next list; lists never move, so each borrower's list stays valid.
template <typename T> class ScratchList {
public:
    ScratchList() : list(borrow()) {}
    ~ScratchList() {
        list.clear();
        --depth();
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& get() { return list; }

    // Makes room at set-up for `depths` nested borrowers of `items` each. Lists lent out now are
    // left as they are (a scene may be set up by a touch handed down one of them).
    static void reserve(std::size_t depths, std::size_t items) {
        if (shelf().size() < depths) shelf().resize(depths);
        for (std::size_t at = depth(); at < shelf().size(); ++at)
            shelf()[at].reserve(items);
    }

private:
    static std::deque<std::vector<T>>& shelf() {
        static std::deque<std::vector<T>> lists;
        return lists;
    }
    static std::size_t& depth() {
        static std::size_t borrowed = 0;
        return borrowed;
    }
    static std::vector<T>& borrow() {
        std::size_t at = depth()++;
        if (shelf().size() <= at) shelf().resize(at + 1);
        return shelf()[at];
    }

    std::vector<T>& list;
};
