#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Variant.h"

namespace net {
class HttpClient;
}

// The SOAP client runtime: what the generated client units register (interfaces, operations,
// message classes, enumerations and arrays) and the writing and reading of the messages.
// Message classes are described by tables of member metadata instead of compiled properties.
namespace net::soap {

// Failures the runtime reports with its own texts.
class SoapError : public core::Exception {
public:
    using core::Exception::Exception;
};

// A SOAP Fault in a reply.
class SoapFault : public SoapError {
public:
    SoapFault(std::string faultCode, const std::string& faultString)
        : SoapError(faultString), faultCode_(std::move(faultCode)) {}
    const std::string& FaultCode() const { return faultCode_; }

private:
    std::string faultCode_;
};

enum MemberFlag : unsigned {
    mfNone = 0,
    mfOptional = 1,
    mfNillable = 2,
    mfReference = 4,
    mfUnbounded = 8,
    mfUnqualified = 16,
    mfAttribute = 32,
    mfText = 64,
    mfQualified = 128,
};

enum InvokeOption : unsigned {
    ioDefault = 0,
    ioDocument = 1,
    ioLiteral = 2,
    ioSOAP12 = 4,
    ioHasNamespace = 8,
    ioHasDefaultSOAPAction = 16,
};

// Xml: an XML document held as its text, written and read unescaped.
enum class ValueKind { Null, String, Int, Long, Double, Boolean, Decimal, DateTime, Enum, Object, Array, Bytes, Variant, Xml };

// The declared type of a member, parameter, result or array item. typeName names the class
// (Object), the enumeration (Enum) or the array type (Array); unit, when given, the unit whose
// type of that name is meant (two units may declare the same name).
struct TypeRef {
    TypeRef() = default;
    TypeRef(ValueKind k, std::string type = "", std::string inUnit = "")
        : kind(k), typeName(std::move(type)), unit(std::move(inUnit)) {}
    ValueKind kind = ValueKind::String;
    std::string typeName;
    std::string unit;
};

struct PropInfo {
    std::string name;
    TypeRef type;
    unsigned flags = mfNone;
};

// A message class: all its members in declaration order (those of its ancestors first).
struct ClassInfo {
    std::string name;
    std::string parent;  // "" when it derives from TRemotable directly
    std::string unit;
    std::vector<PropInfo> props;
};

struct EnumInfo {
    std::string name;
    std::string unit;
    std::vector<std::string> identifiers;  // ordinal order
};

struct ArrayInfo {
    std::string name;
    std::string unit;
    TypeRef item;
};

class TRemotable;

// A member, parameter or result value.
struct Value {
    ValueKind kind = ValueKind::Null;
    std::string text;                    // String; Decimal and DateTime in their XML Schema text
    int64_t integer = 0;                 // Int, Long, Enum (ordinal)
    double number = 0;                   // Double
    bool boolean = false;                // Boolean
    std::unique_ptr<TRemotable> object;  // Object; none is a nil element
    std::vector<Value> items;            // Array
    std::string bytes;                   // Bytes
    core::Variant variant;               // Variant
    std::string typeName;                // Object class, Enum type or Array type

    static Value Str(std::string s);
    static Value Int(int32_t v);
    static Value Long(int64_t v);
    static Value Dbl(double v);
    static Value Bool(bool v);
    static Value Dec(std::string lexical);
    static Value Date(core::DateTime v);  // written as yyyy-mm-ddThh:nn:ss.zzz
    static Value Enum(std::string enumType, int ordinal);
    static Value Obj(std::unique_ptr<TRemotable> obj);  // may be null: a nil element
    static Value Arr(std::string arrayType, std::vector<Value> items);
    static Value Byt(std::string data);
    static Value Var(core::Variant v);
};

// A message object: values of the class's members, with the stored flag of optional members.
// It owns the objects and arrays its members hold; destroying it destroys the whole tree.
class TRemotable {
public:
    explicit TRemotable(const ClassInfo& info);
    virtual ~TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;

    const ClassInfo& Info() const { return *info_; }
    const std::string& ClassName() const { return info_->name; }
    // The member's value (its initial empty value until assigned).
    const Value& Get(const std::string& member) const;
    // Assigns through the setter: the stored flag of an optional member is set by any value.
    void Set(const std::string& member, Value value);
    // Optional members: whether assigned; other members: always true.
    bool Stored(const std::string& member) const;
    int IndexOf(const std::string& member) const;  // -1 when the class has no such member

private:
    const ClassInfo* info_;
    std::vector<Value> values_;
    std::vector<bool> stored_;
};

// Options texts: [Key="value", Key2='v'] with ", ' or ` quotes; keys compared ignoring case.
std::map<std::string, std::string> ParseOptionsText(const std::string& text);

enum class MultiRefOption { ocDefault, ocMultiRef, ocNoMultiRef };

// The type registry: XML names and namespaces of classes, enumerations and arrays, and the
// item names of array members. The first registration of a name wins; one per module.
class RemotableTypeRegistry {
public:
    void RegisterXSClass(const ClassInfo& info, const std::string& ns, const std::string& name = "",
                         const std::string& externalName = "", bool scalar = false,
                         MultiRefOption multiRef = MultiRefOption::ocDefault);
    void RegisterXSInfo(const EnumInfo& info, const std::string& ns, const std::string& name = "",
                        const std::string& externalName = "");
    void RegisterXSInfo(const ArrayInfo& info, const std::string& ns, const std::string& name = "",
                        const std::string& externalName = "");
    // The byte array carried as base64Binary.
    void RegisterBytes(const std::string& name, const std::string& ns, const std::string& externalName = "",
                       const std::string& unit = "");
    // A text type under an XML name of its own.
    void RegisterText(const std::string& name, const std::string& ns, const std::string& externalName = "",
                      const std::string& unit = "");
    // Ignored for a class not registered yet (by `unit`, when given).
    void RegisterExternalPropName(const std::string& className, const std::string& member, const std::string& text,
                                  const std::string& unit = "");

    // Lookups by name take the type of `unit` when it registered one of that name, else the
    // first registered under the name.
    // Class or type name to namespace and XML name; false when not registered.
    bool TypeToURI(const std::string& name, std::string& ns, std::string& xmlName, const std::string& unit = "") const;
    // XML name and namespace to the first class registered under them; nullptr when none.
    const ClassInfo* URIToClass(const std::string& ns, const std::string& xmlName) const;
    // The first registered type name of any kind for the XML name and namespace ("" when none).
    std::string URIToTypeName(const std::string& ns, const std::string& xmlName) const;
    const ClassInfo* FindClass(const std::string& name, const std::string& unit = "") const;
    const EnumInfo* FindEnum(const std::string& name, const std::string& unit = "") const;
    const ArrayInfo* FindArray(const std::string& name, const std::string& unit = "") const;
    // Whether the name is registered as a class (false for an enumeration, array, bytes or text).
    bool IsClass(const std::string& name, const std::string& unit = "") const;
    bool IsRegistered(const std::string& name, const std::string& unit = "") const;
    // Whether `cls` is `base` or derives from it.
    bool InheritsFrom(const ClassInfo& cls, const ClassInfo& base) const;
    // Options text of a member, looked up along the class's ancestors ("" when none).
    std::string ExternalPropText(const std::string& className, const std::string& member,
                                 const std::string& unit = "") const;

private:
    struct Entry {
        std::string name, unit, ns, xmlName;
        enum class Kind { Class, Enum, Array, Bytes, Text } kind;
        ClassInfo cls;
        EnumInfo en;
        ArrayInfo arr;
        std::map<std::string, std::string> propTexts;
    };
    const Entry* Find(const std::string& name, const std::string& unit) const;
    Entry* Find(const std::string& name, const std::string& unit);
    const Entry* FindExact(const std::string& name, const std::string& unit) const;
    void Add(Entry e);
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;  // stable addresses: callers keep pointers to entries
    std::unordered_map<std::string, std::vector<Entry*>> byName_;  // in registration order
};

struct ParamInfo {
    std::string name;
    TypeRef type;
};

struct OperationInfo {
    std::string name;
    std::vector<ParamInfo> params;
    std::optional<TypeRef> result;
};

// An interface as declared: its operations with their parameters and result.
struct InterfaceInfo {
    std::string name;
    std::string unit;
    std::vector<OperationInfo> operations;
};

// The invocation registry: interfaces with namespace, SOAP action pattern, invoke options,
// and per operation and parameter external names, options and flags. One per module.
class InvokableClassRegistry {
public:
    // A second registration of an interface is ignored.
    void RegisterInterface(const InterfaceInfo& info, const std::string& ns, const std::string& encoding,
                           const std::string& documentation = "", const std::string& externalName = "");
    void RegisterDefaultSOAPAction(const std::string& interfaceName, const std::string& pattern);
    void RegisterInvokeOptions(const std::string& interfaceName, unsigned option);
    void RegisterMethodInfo(const std::string& interfaceName, const std::string& method,
                            const std::string& externalName, const std::string& optionsText, unsigned flags = mfNone);
    void RegisterParamInfo(const std::string& interfaceName, const std::string& method, const std::string& param,
                           const std::string& externalName, const std::string& optionsText, unsigned flags = mfNone);

    bool IsRegistered(const std::string& interfaceName) const;
    const InterfaceInfo& Interface(const std::string& interfaceName) const;  // SoapError when unknown
    std::string Namespace(const std::string& interfaceName) const;
    std::string Encoding(const std::string& interfaceName) const;
    unsigned Options(const std::string& interfaceName) const;
    std::string SoapAction(const std::string& interfaceName, const std::string& operation) const;
    std::string OperationXmlName(const std::string& interfaceName, const std::string& operation) const;
    std::string ReturnName(const std::string& interfaceName, const std::string& operation) const;
    unsigned MethodFlags(const std::string& interfaceName, const std::string& operation) const;
    // Options of a parameter (or of the result element, named operation + "Result").
    std::map<std::string, std::string> ParamOptions(const std::string& interfaceName, const std::string& operation,
                                                    const std::string& param) const;
    unsigned ParamFlags(const std::string& interfaceName, const std::string& operation,
                        const std::string& param) const;
    std::string ParamXmlName(const std::string& interfaceName, const std::string& operation,
                             const std::string& param) const;

private:
    struct ParamEntry {
        std::string externalName;
        std::map<std::string, std::string> options;
        unsigned flags = 0;
    };
    struct MethodEntry {
        std::string externalName;
        std::map<std::string, std::string> options;
        unsigned flags = 0;
        std::map<std::string, ParamEntry> params;  // upper-cased names
    };
    struct Entry {
        InterfaceInfo info;
        std::string ns, encoding, documentation, externalName;
        std::optional<std::string> actionPattern;
        unsigned options = 0;
        std::map<std::string, MethodEntry> methods;  // upper-cased names
    };
    const Entry& Get(const std::string& interfaceName) const;
    Entry* FindEntry(const std::string& interfaceName);
    mutable std::recursive_mutex mutex_;
    std::deque<Entry> entries_;  // stable addresses: callers keep pointers to entries
};

struct SoapRequest {
    std::string soapAction;
    std::string envelope;
};

// A client of one registered interface: builds request envelopes, reads replies, and sends
// them over HTTP when an address is set.
class SoapClient {
public:
    SoapClient(const InvokableClassRegistry& invRegistry, const RemotableTypeRegistry& typeRegistry,
               std::string interfaceName);

    const std::string& URL() const { return url_; }
    void SetURL(const std::string& url) { url_ = url; }

    // Arguments in the operation's parameter order.
    SoapRequest BuildRequest(const std::string& operation, const std::vector<const Value*>& args) const;
    // The result of a reply (Null for an operation without result). Raises SoapFault for a
    // Fault and SoapError for what the runtime cannot read.
    Value ParseResponse(const std::string& operation, const std::string& xml) const;
    // POSTs the request to URL (SOAP 1.1, text/xml) and reads the reply.
    Value Invoke(HttpClient& http, const std::string& operation, const std::vector<const Value*>& args) const;

private:
    const InvokableClassRegistry& inv_;
    const RemotableTypeRegistry& types_;
    std::string interface_;
    std::string url_;
};

// The XML Schema text of a date and time (yyyy-mm-ddThh:nn:ss.zzz) and back.
std::string XSDateTimeText(core::DateTime dt);
core::DateTime XSDateTimeValue(const std::string& text);

}  // namespace net::soap
