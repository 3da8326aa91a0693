#pragma once
// The manual invoice list opened as the clerk opens it (company 1), with an editor of the
// test's own that records what the list asks of it.
#include <memory>
#include <string>
#include <vector>

#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

struct EditorRegistrado : EditorNotaAvulsa {
    std::vector<std::string> chamadas;
    int servico = 0, produtorRural = 0, transferenciaIcms = 0;
    bool referencia = false, grupoReferencia = false, cupom = false, embarque = false, foraDoSistema = false;
    std::string pdv, numeroCupom, dataCupom, propriedade;
    db::Query* titulos = nullptr;

    void NovoRegistro(db::Query*&) override { chamadas.push_back("NovoRegistro"); }
    void AlteraRegistro(db::Query*&) override { chamadas.push_back("AlteraRegistro"); }
    void ConsultaRegistro(db::Query*&) override { chamadas.push_back("ConsultaRegistro"); }
    void ExcluiRegistro(db::Query*&) override { chamadas.push_back("ExcluiRegistro"); }
    void MostraSemEditar(db::Query*&) override { chamadas.push_back("MostraSemEditar"); }
    void HabilitaTudo() override { chamadas.push_back("HabilitaTudo"); }
    void HabilitaTransferencia() override { chamadas.push_back("HabilitaTransferencia"); }
    void DesabilitaTudo() override { chamadas.push_back("DesabilitaTudo"); }
    int NotaServicoEletronica() const override { return servico; }
    int NfeProdutorRural() const override { return produtorRural; }
    int TransferenciaIcms() const override { return transferenciaIcms; }
    bool PainelReferenciaVisivel() const override { return referencia; }
    bool GrupoReferenciaVisivel() const override { return grupoReferencia; }
    bool PainelCupomVisivel() const override { return cupom; }
    bool PainelEmbarqueVisivel() const override { return embarque; }
    std::string CodigoPdv() const override { return pdv; }
    std::string NumeroCupom() const override { return numeroCupom; }
    std::string DataCupom() const override { return dataCupom; }
    std::string PropriedadeRural() const override { return propriedade; }
    db::Query* Titulos() override { return titulos; }
    bool NFeTrasmitidaForaSistema() override { return foraDoSistema; }
    void Foca(Foco foco) override { chamadas.push_back("Foca" + std::to_string(static_cast<int>(foco))); }
    void ReabreTributacao(double) override { chamadas.push_back("ReabreTributacao"); }
};

class AmbienteNotaAvulsa : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Nota_Avulsa) F_Nota_Avulsa->Free();
        F_Nota_Avulsa = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    // Created and shown; the editor is the test's.
    TF_Nota_Avulsa& Lista() {
        if (!F_Nota_Avulsa) {
            auto* l = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
            auto e = std::make_unique<EditorRegistrado>();
            editor = e.get();
            l->editor = std::move(e);
            l->Show();
        }
        return *F_Nota_Avulsa;
    }
    db::Query& Notas() { return *Lista().Q_Nota_Saida; }
    // The list on the invoice of the key; fails the test when it is not listed.
    db::Query& NaNota(int chave) {
        db::Query& q = Notas();
        EXPECT_TRUE(q.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(static_cast<int64_t>(chave)))) << chave;
        return q;
    }
    std::vector<int> Chaves() {
        std::vector<int> chaves;
        db::Query& q = Notas();
        for (q.First(); !q.Eof(); q.Next()) chaves.push_back(static_cast<int>(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat()));
        return chaves;
    }
    void Sqls(const std::vector<std::string>& comandos) {
        for (const auto& c : comandos) Sql(c);
    }
    EditorRegistrado* editor = nullptr;
};
