#pragma once

#include "automation/Object.h"

#include <vector>

namespace automation {

// An enumerator over a fixed list of values taken when it was made.
class ListEnumerator final : public Enumerator {
public:
    explicit ListEnumerator(std::vector<Variant> items);
    ~ListEnumerator() override;
    bool next(Variant &item) override;

private:
    std::vector<Variant> items_;
    std::size_t next_ = 0;
};

} // namespace automation
