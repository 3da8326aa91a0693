#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "UnidadesTmsGeradas.h"
#include "platform/net/Soap.h"
#include "platform/net/SoapUnit.h"

// The data-contract namespace of a CLR namespace name.
inline std::string Contrato(const std::string& clr) { return "http://schemas.datacontract.org/2004/07/" + clr; }

// Copies of the transport-management units on registries of their own, initialized once in
// the module's order (cargo first), and what the tests build messages with.
class AmbienteTransporte : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (net::soap::ClientUnit* u : {&cargas, &nfe, &cte, &mdfe})
            if (u->Counter() == 0) u->Initialization(r);
    }

    // An empty message of a unit's class.
    static std::unique_ptr<net::soap::TRemotable> Novo(const std::string& classe, const std::string& unidade) {
        const net::soap::ClassInfo* info = r.types.FindClass(classe, unidade);
        if (!info || info->unit != unidade) throw std::runtime_error(classe + " is no class of " + unidade);
        return std::make_unique<net::soap::TRemotable>(*info);
    }

    static std::string Golden(const std::string& nome) {
        std::ifstream in(std::string(ORVEX_GOLDEN_DIR) + "/" + nome, std::ios::binary);
        if (!in) throw std::runtime_error("golden file " + nome + " not found");
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    static inline net::soap::Registries r;
    static inline net::soap::ClientUnit cargas{"WSCargas", SoapUnit_WSCargas().Declaration()};
    static inline net::soap::ClientUnit nfe{"WSNFe", SoapUnit_WSNFe().Declaration()};
    static inline net::soap::ClientUnit cte{"WSCTe", SoapUnit_WSCTe().Declaration()};
    static inline net::soap::ClientUnit mdfe{"WSMDFe", SoapUnit_WSMDFe().Declaration()};
};
