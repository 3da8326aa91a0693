#pragma once
// A return run as the host prepares it: the demo server with bankdesk's module state, the
// host's return window, and return files written into the test's folder. Derives from the
// remittance fixture so that a test can write a demo run's remittance with the bank's writer
// and answer it.
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "bankfiles/returns/ProcessaRetornos.h"
#include "bankfiles/returns/leitura/LeiautesRetorno.h"
#include "bankfiles/returns/leitura/LeituraRetorno.h"
#include "bankfiles/returns/leitura/MontaRetorno.h"
#include "bankfiles/returns/windows/ProcessarRetorno.h"
#include "platform/ui/Controls.h"

using Rotina = void (*)(TF_Processar_Retorno*&);
using Linha = std::map<std::string, std::string>;

class AmbienteRetorno : public AmbienteRemessa {
protected:
    void SetUp() override {
        AmbienteRemessa::SetUp();
        processar = std::make_unique<TF_Processar_Retorno>(nullptr);
    }
    void TearDown() override {
        processar.reset();
        AmbienteRemessa::TearDown();
    }

    // Writes the lines, each ended by CR LF, into a file of the test folder.
    std::string Grava(const std::vector<std::string>& linhas, const std::string& nome = "retorno.ret") {
        const std::string caminho = (pasta / nome).string();
        std::ofstream out(caminho, std::ios::binary);
        for (const auto& l : linhas) out << l << "\r\n";
        return caminho;
    }

    // Points Edit2 at the file and runs the reader as the host calls it.
    void Le(Rotina rotina, const std::string& caminho) {
        processar->Edit2->SetText(caminho);
        TF_Processar_Retorno* variavel = processar.get();
        rotina(variavel);
    }
    void Le(Rotina rotina, const std::vector<std::string>& linhas) { Le(rotina, Grava(linhas)); }

    // The grid's rows, every column as text ("" for null), from the first row on.
    std::vector<Linha> Grade() {
        std::vector<Linha> linhas;
        auto& q = processar->Q_Retorno;
        if (!q.Active()) return linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            Linha l;
            for (int i = 0; i < q.FieldCount(); ++i) l[q.Fields(i).FieldName()] = q.Fields(i).AsString();
            linhas.push_back(std::move(l));
        }
        q.First();
        return linhas;
    }

    std::string Legenda() const { return processar->Label8->Caption(); }
    bool Processa() const { return processar->b_processa->Enabled(); }

    static retorno::monta::TPagamento Pagamento(const std::string& chave, std::array<std::string, 5> codigos,
                                                bool pago = true) {
        retorno::monta::TPagamento p;
        p.Chave = chave;
        p.Fornecedor = "PECUARIA BOA VISTA";
        p.Valor = 1500.25;
        p.Vencimento = core::DateTime::FromDate(2026, 12, 20);
        if (pago) p.Pagamento = core::DateTime::FromDate(2026, 12, 18);
        p.Codigos = std::move(codigos);
        return p;
    }

    std::unique_ptr<TF_Processar_Retorno> processar;
};
