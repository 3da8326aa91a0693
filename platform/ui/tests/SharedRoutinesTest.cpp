// The CPF and CNPJ validators and the colour texts.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/ui/CheckDocumentos.h"
#include "platform/ui/Colors.h"

namespace {

TEST(CheckDocumentos, CpfAndCnpjCheckDigits) {
    struct Caso {
        const char* documento;
        bool cpf, cnpj;
    };
    const Caso casos[] = {
        {"111.444.777-35", true, false},   {"11144477735", true, false},      {"111.444.777-36", false, false},
        {"111.444.777-53", false, false},  {"529.982.247-25", true, false},   {"11.222.333/0001-81", false, true},
        {"11222333000181", false, true},   {"11.222.333/0001-82", false, false}, {"11.222.333/0001-18", false, false},
        {"04.252.011/0001-10", false, true}, {"111.111.111-11", false, false}, {"00.000.000/0000-00", false, false},
        {"", false, false},                {"1114447773", false, false},     {"111444777350", false, false},
    };
    ui::TCheckCPF cpf(nullptr);
    ui::TCheckCGC cgc(nullptr);
    for (const auto& c : casos) {
        cpf.SetCPF(c.documento);
        cgc.SetCGC(c.documento);
        EXPECT_EQ(cpf.Valid(), c.cpf) << c.documento;
        EXPECT_EQ(cgc.Valid(), c.cnpj) << c.documento;
        EXPECT_EQ(cpf.CPF(), c.documento);
    }
    EXPECT_EQ(ui::DigitosCPF("111444777"), "35");
    EXPECT_EQ(ui::DigitosCNPJ("112223330001"), "81");
    EXPECT_EQ(ui::DigitosCPF("12345"), "");
}

TEST(Colors, NamesHexAndDecimalBothWays) {
    struct Caso {
        const char* texto;
        ui::Color cor;
        const char* escrita;
    };
    const Caso casos[] = {
        {"clRed", 0x0000FF, "clRed"},
        {"clred", 0x0000FF, "clRed"},
        {"$000000FF", 0x0000FF, "clRed"},
        {"255", 0x0000FF, "clRed"},
        {"$00804020", 0x804020, "$00804020"},
        {"8405024", 0x804020, "$00804020"},
        {"clBtnFace", static_cast<ui::Color>(0xFF00000F), "clBtnFace"},
        {"$FF00000F", static_cast<ui::Color>(0xFF00000F), "clBtnFace"},
        {"clSkyBlue", 0xF0CAA6, "clSkyBlue"},
        {"-16777201", static_cast<ui::Color>(0xFF00000F), "clBtnFace"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ui::StringToColor(c.texto), c.cor) << c.texto;
        EXPECT_EQ(ui::ColorToString(c.cor), c.escrita) << c.texto;
    }
    for (const char* ruim : {"clVermelho", "$", "$12345G", "$123456789", "12x", ""})
        EXPECT_THROW(ui::StringToColor(ruim), core::Exception) << ruim;
    ui::Color cor = 0;
    EXPECT_FALSE(ui::IdentToColor("$000000FF", cor));
}

}  // namespace
