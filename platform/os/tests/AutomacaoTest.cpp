#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/os/Automacao.h"

namespace {

// A server that remembers one property and counts its instances.
class Contador : public os::AutomationObject {
public:
    explicit Contador(int n) : n_(n) {}
    core::Variant Get(const std::string& p) override { return p == "Numero" ? core::Variant(int64_t{n_}) : valor_; }
    void Set(const std::string&, const core::Variant& v) override { valor_ = v; }
    std::shared_ptr<os::AutomationObject> Object(const std::string&) override { return nullptr; }
    core::Variant Call(const std::string&, const std::vector<core::Variant>&) override { return core::Variant(); }
    std::shared_ptr<os::AutomationObject> CallObject(const std::string&, const std::vector<core::Variant>&) override {
        return nullptr;
    }

private:
    int n_;
    core::Variant valor_;
};

TEST(Automacao, SoOsProgIDsRegistradosCriamObjetos) {
    EXPECT_THROW(
        {
            try {
                os::CreateOleObject("Orvex.Teste");
            } catch (const core::Exception& e) {
                EXPECT_STREQ(e.what(), "Invalid class string");
                throw;
            }
        },
        core::Exception);
    int criados = 0;
    os::RegisterProgID("Orvex.Teste", [&] { return std::make_shared<Contador>(++criados); });
    auto a = os::CreateOleObject("Orvex.Teste");
    auto b = os::CreateOleObject("Orvex.Teste");
    a->Set("Nome", core::Variant(std::string("primeiro")));
    EXPECT_EQ(a->Get("Numero").AsInteger(), 1);
    EXPECT_EQ(b->Get("Numero").AsInteger(), 2) << "every creation is a new object";
    EXPECT_TRUE(b->Get("Nome").IsNull());
    os::UnregisterProgID("Orvex.Teste");
    EXPECT_THROW(os::CreateOleObject("Orvex.Teste"), core::Exception);
}

}  // namespace
