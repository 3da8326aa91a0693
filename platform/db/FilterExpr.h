#pragma once
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace db {
class DataSet;
struct FilterOptions;
}

namespace db::detail {

// A parsed filter expression, evaluated against the dataset's active row.
struct FilterNode {
    virtual ~FilterNode() = default;
    virtual core::Variant Eval(DataSet& ds, const FilterOptions& options) const = 0;
};

// Grammar: or-expr of and-expr of [NOT] comparisons; operands are field names (bare or
// in brackets), 'text', numbers and NULL; operators = <> < > <= >= and IS [NOT] NULL.
std::unique_ptr<FilterNode> ParseFilter(const std::string& text);
bool FilterAccepts(const FilterNode& node, DataSet& ds, const FilterOptions& options);

}  // namespace db::detail
