#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Variant.h"
#include "platform/db/Types.h"

namespace db {

class DataSet;

// The toolkit's EDatabaseError: a client-side dataset error ("Field 'X' not found").
class EDatabaseError : public core::Exception {
public:
    using core::Exception::Exception;
};

enum class FieldKind { Data, Calculated, Lookup };

// One column of a dataset. The value lives in the dataset's current row; a field holds
// no data of its own.
class Field {
public:
    Field(DataSet& dataSet, std::string fieldName, FieldType type, int size, FieldKind kind = FieldKind::Data);
    virtual ~Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const char* ClassName() const;  // "TStringField", "TFloatField", ... by DataType
    bool InheritsFrom(const char* name) const;

    DataSet& GetDataSet() const { return dataSet_; }
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    FieldType DataType() const { return type_; }
    int Size() const { return size_; }
    void SetSize(int v) { size_ = v; }
    FieldKind GetFieldKind() const { return kind_; }
    bool Calculated() const { return kind_ == FieldKind::Calculated; }
    bool Lookup() const { return kind_ == FieldKind::Lookup; }
    int Index() const;  // position in the dataset's Fields, -1 when detached
    bool IsPersistent() const { return persistent_; }

    std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const std::string& v) { displayLabel_ = v; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    // Controls already showing the field show it again in the new format.
    void SetDisplayFormat(const std::string& v);
    const std::string& EditFormat() const { return editFormat_; }
    void SetEditFormat(const std::string& v);
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& v) { editMask_ = v; }
    int DisplayWidth() const { return displayWidth_ > 0 ? displayWidth_ : (size_ > 0 ? size_ : 10); }
    void SetDisplayWidth(int v) { displayWidth_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool Required() const { return required_; }
    void SetRequired(bool v) { required_ = v; }
    int Tag() const { return tag_; }
    void SetTag(int v) { tag_ = v; }

    // Lookup fields: the value of LookupResultField in the row of LookupDataSet whose
    // LookupKeyFields equal this dataset's KeyFields.
    DataSet* LookupDataSet() const { return lookupDataSet_; }
    void SetLookupDataSet(DataSet* ds) { lookupDataSet_ = ds; }
    const std::string& KeyFields() const { return keyFields_; }
    void SetKeyFields(const std::string& v) { keyFields_ = v; }
    const std::string& LookupKeyFields() const { return lookupKeyFields_; }
    void SetLookupKeyFields(const std::string& v) { lookupKeyFields_ = v; }
    const std::string& LookupResultField() const { return lookupResultField_; }
    void SetLookupResultField(const std::string& v) { lookupResultField_ = v; }

    // Value of the current row.
    core::Variant Value() const;
    void SetValue(const core::Variant& v);
    core::Variant AsVariant() const { return Value(); }
    void SetAsVariant(const core::Variant& v) { SetValue(v); }
    // Value before the pending change: the stored row for an edit, the fetched row for a
    // cached modification, Null for an inserted row.
    core::Variant OldValue() const;
    core::Variant NewValue() const { return Value(); }
    bool IsNull() const;
    void Clear() { SetValue(core::Variant()); }

    std::string AsString() const;
    void SetAsString(const std::string& v);
    int64_t AsInteger() const;
    void SetAsInteger(int64_t v);
    double AsFloat() const;
    void SetAsFloat(double v);
    core::DateTime AsDateTime() const;
    void SetAsDateTime(core::DateTime v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    core::Blob AsBlob() const;
    void SetAsBlob(const core::Blob& v);

    // Text shown (DisplayFormat) and edited (EditFormat), through OnGetText when assigned.
    std::string DisplayText() const;
    std::string Text() const;
    // Input typed into a control; through OnSetText when assigned, else AsString.
    void SetText(const std::string& text);
    void FocusControl();

    std::function<void(Field& sender)> OnChange;
    std::function<void(Field& sender)> OnValidate;  // runs with the new value in place; raise to refuse
    std::function<void(Field& sender, std::string& text, bool displayText)> OnGetText;
    std::function<void(Field& sender, const std::string& text)> OnSetText;

    // Internal: slot of this field in the dataset's row buffers.
    int BufferIndex() const { return bufIndex_; }
    void SetBufferIndex(int i) { bufIndex_ = i; }
    void SetPersistent(bool v) { persistent_ = v; }
    // Stores a value without checks or events (used while computing calculated fields).
    void SetValueRaw(const core::Variant& v);

private:
    std::string FormatValue(bool display) const;
    core::Variant Convert(const core::Variant& v) const;

    DataSet& dataSet_;
    std::string fieldName_;
    FieldType type_;
    int size_;
    FieldKind kind_;
    bool persistent_ = false;
    int bufIndex_ = -1;
    std::string displayLabel_, displayFormat_, editFormat_, editMask_;
    int displayWidth_ = 0;
    bool visible_ = true, readOnly_ = false, required_ = false;
    int tag_ = 0;
    DataSet* lookupDataSet_ = nullptr;
    std::string keyFields_, lookupKeyFields_, lookupResultField_;
};

}  // namespace db
