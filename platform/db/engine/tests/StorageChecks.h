#pragma once
// What every storage engine must do alike, run by the tests of each one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"

namespace db::engine::testing {

// The ORA code action fails with; 0 when it succeeds.
inline int CodeOf(const std::function<void()>& action, std::string* message = nullptr) {
    try {
        action();
    } catch (const core::DatabaseError& e) {
        if (message) *message = e.what();
        return e.Code();
    }
    return 0;
}

// Writes keys 1 to 5 through commits, a rollback and a savepoint undone: 1, 3 and 5 remain.
inline void CommitRollbackAndSavepoint(StorageConnection& c, const std::function<void(int64_t)>& insert) {
    c.Begin();
    EXPECT_TRUE(c.InTransaction());
    insert(1);
    c.Commit();
    EXPECT_FALSE(c.InTransaction());
    c.Begin();
    insert(2);
    c.Rollback();
    c.Begin();
    insert(3);
    c.Savepoint("a");
    insert(4);
    c.RollbackToSavepoint("a");
    c.ReleaseSavepoint("a");
    insert(5);
    c.Commit();
}

// Binds six values of the kinds the engine keeps to parameters 1 to 6 of st.
inline void BindSample(StorageStatement& st) {
    st.Bind(1, core::Variant(int64_t{-42}));
    st.Bind(2, core::Variant(2.5));
    st.Bind(3, core::Variant(std::string("açougue")));
    st.Bind(4, core::Variant(std::string()));
    st.Bind(5, core::Variant(core::DateTime(45000.25)));
    st.Bind(6, core::Variant(core::Blob{0, 1, 255}));
}

// The row of BindSample's values selected back as columns 0 to 5.
inline void ExpectSample(StorageStatement& st) {
    EXPECT_EQ(st.Column(0).Type(), core::VarType::Int64);
    EXPECT_EQ(st.Column(0).AsInteger(), -42);
    EXPECT_DOUBLE_EQ(st.Column(1).AsFloat(), 2.5);
    EXPECT_EQ(st.Column(2).AsString(), "açougue");
    EXPECT_TRUE(st.Column(3).IsNull()) << "'' is Null, as Oracle has it";
    EXPECT_DOUBLE_EQ(st.Column(4).AsFloat(), 45000.25) << "dates are day numbers";
    EXPECT_EQ(st.Column(5).Type(), core::VarType::Blob);
    EXPECT_EQ(st.Column(5).BlobRef(), (core::Blob{0, 1, 255}));
}

}  // namespace db::engine::testing
