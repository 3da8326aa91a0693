// The slip pages of the modality window: the barcode or typeable line a person types or the
// reader sends, its checks, and its distribution into the row by the slip-field configuration.
#include <algorithm>
#include <iterator>

#include "finance/payables/CodigoBarras.h"
#include "finance/payables/NomesModalidade.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace titulo_pagar_modalidade_boleto {

// Per slip entry: the methods whose entries are checked, whether the supplier bank must come
// first, the page's clear button and its tab (whose slip page has the bank field).
struct EntradaBoleto {
    const char* entrada;
    const char* metodos;
    bool bancoPrimeiro;
    const char* limpa;
    const char* aba;
};
constexpr EntradaBoleto kEntradas[] = {
    {"edtCodBarBB", "30 31", false, "btnApagaCodBarBB", "BB"},
    {"edtCodBarSantander", "11 30 31", false, "SpeedButton23", "Santander"},
    {"edtBanrisulCodBarraTT", "30 31", true, "btnBanrisulCodBarraLimpa", "Banrisul"},
    {"ed_Codigo_Barra", "31", false, "SpeedButton1", "Bradesco"},
    {"edtCodBarBradesco", "19 30 31", false, "SpeedButton26", "Bradesco240"},
    {"edtCodBarItau", "13 19 28 30 31", false, "SpeedButton22", "Itau"},
    {"edtCodBarReal", "30 31", false, "SpeedButton16", "Real"},
    {"edtCodBarHSBC", "31", false, "SpeedButton12", "HSBC"},
    {"edtCodBarUnb", "30 31", false, "SpeedButton18", "Unb"},
    {"edtSafraCodBarraTT", "CAB COB", true, "btnSafraCodBarraLimpa", "Safra"},
    {"edtSofisaCodBarraTT", "30 31", true, "btnSofisaCodBarraLimpa", "Sofisa"},
    {"edtCodBarCtb", "081", false, "SpeedButton20", "Ctb"},
    {"EdtCodBarraSicoob", "30 31", true, "SpBCodigoBarraSicoob", "Sicoob"}};

const EntradaBoleto* DaEntrada(const std::string& nome) {
    const auto e = std::find_if(std::begin(kEntradas), std::end(kEntradas),
                                [&](const EntradaBoleto& x) { return nome == x.entrada || nome == x.limpa; });
    return e == std::end(kEntradas) ? nullptr : e;
}

bool Metodo(const char* metodos, const std::string& codigo) {
    const std::string lista = std::string(" ") + metodos + " ";
    return !codigo.empty() && lista.find(" " + codigo + " ") != std::string::npos;
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

void Foca(ui::Control* c) {
    if (auto* w = dynamic_cast<ui::WinControl*>(c); w && w->CanFocus()) w->SetFocus();
}

const char* const kSqlConfiguracao =
    "Select /*PRG #6018 */ C.ORDEM, C.NOME_CAMPO, C.DESCRICAO, C.POSICAO, C.TAMANHO From orvex_fin.V_Config_Boleto C"
    " Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar and C.Tipo = :Tipo Order By C.Ordem";

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoletoExit(ui::Component* Sender) {
    auto* entrada = dynamic_cast<ui::Edit*>(Sender);
    const titulo_pagar_modalidade_boleto::EntradaBoleto* e = entrada ? titulo_pagar_modalidade_boleto::DaEntrada(entrada->Name()) : nullptr;
    if (!e || !MainTable) return;
    db::Query& m = *MainTable;
    const std::string texto = entrada->Text();
    if (e->bancoPrimeiro && core::text::Trim(m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString()).empty() &&
        !core::text::Trim(texto).empty()) {
        if (auto* app = GetApplication())
            app->MessageBox("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.",
                            ui::MB_ICONWARNING);
        titulo_pagar_modalidade_boleto::Foca(Find<ui::Control>(pagar::NomeMembro(pagar::Membro::BancoBoleto, e->aba)));
        core::SysAbort();
    }
    const auto aba = std::find_if(AbasBanco().begin(), AbasBanco().end(),
                                  [&](const AbaBanco& a) { return entrada->Name() == a.entrada; });
    auto* grupo = Find<ui::RadioGroup>(aba->grupoLeiaute);
    const bool linha = grupo && grupo->ItemIndex() != 0;
    if (titulo_pagar_modalidade_boleto::Metodo(e->metodos, m.FieldByName("MODALIDADE_PAGAMENTO").AsString()) && !texto.empty()) {
        if (const auto erro = pagar::ConfereEntradaBoleto(texto, linha)) {
            ui::MessageDlg(*erro, ui::MsgDlgType::mtError, ui::mbOK);
            titulo_pagar_modalidade_boleto::Foca(entrada);
            core::SysAbort();
        }
        if (aba->banco == 33 && Editando())
            m.FieldByName("CODIGO_BARRA_BOLETO").SetAsString(linha ? pagar::LinhaDigitavelParaCodBarra(texto) : texto);
    }
    if (linha) {
        ui::Word enter = 13;
        EntradaBoletoKeyDown(Sender, enter, {});
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoletoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    auto* entrada = dynamic_cast<ui::Edit*>(Sender);
    if (Key != 13 || !entrada) return;
    const std::string texto = entrada->Name() == "edtCodBarCtb" ? core::text::Trim(entrada->Text()) : entrada->Text();
    if (!texto.empty() && texto != "!") SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaEntradaBoletoClick(ui::Component* Sender) {
    const titulo_pagar_modalidade_boleto::EntradaBoleto* e = Sender ? titulo_pagar_modalidade_boleto::DaEntrada(Sender->Name()) : nullptr;
    auto* entrada = e ? Find<ui::Edit>(e->entrada) : nullptr;
    if (!entrada) return;
    entrada->SetText("");
    titulo_pagar_modalidade_boleto::Foca(entrada);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    if (!MainTable) return;
    db::Query& m = *MainTable;
    const int banco = static_cast<int>(titulo_pagar_modalidade_boleto::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value()));
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    const auto aba = std::find_if(AbasBanco().begin(), AbasBanco().end(), [&](const AbaBanco& a) {
        return a.banco == banco && (banco != 237 || (std::string(a.leiaute) == "CNAB 240") == cnab240);
    });
    if (aba == AbasBanco().end()) return;
    auto* entrada = Find<ui::Edit>(aba->entrada);
    auto* grupo = Find<ui::RadioGroup>(aba->grupoLeiaute);
    if (!entrada || !grupo) return;
    const std::string texto = entrada->Text();
    if (texto.empty() || texto == "!") return;
    db::Query config;
    config.SetDatabaseName("Data_Base");
    config.SQL().SetText(titulo_pagar_modalidade_boleto::kSqlConfiguracao);
    config.ParamByName("Id_Tipo_CodBar").SetValue(m.FieldByName("ID_TIPO_CODBAR").Value());
    config.ParamByName("Tipo").SetValue(core::Variant(grupo->ItemIndex()));
    config.Open();
    std::vector<pagar::CampoBoleto> campos;
    for (; !config.Eof(); config.Next())
        campos.push_back({static_cast<int>(titulo_pagar_modalidade_boleto::Numero(config.FieldByName("ORDEM").Value())),
                          config.FieldByName("NOME_CAMPO").AsString(), config.FieldByName("DESCRICAO").AsString(),
                          static_cast<int>(titulo_pagar_modalidade_boleto::Numero(config.FieldByName("POSICAO").Value())),
                          static_cast<int>(titulo_pagar_modalidade_boleto::Numero(config.FieldByName("TAMANHO").Value()))});
    const pagar::Distribuicao d = pagar::DistribuiCodBarra(texto, campos, [&m](const std::string& coluna) {
        return m.FieldByName(coluna).DataType() == db::FieldType::Float;
    });
    if (!d.erro.empty()) {
        MostraCamposBoleto();
        ui::MessageDlg(d.erro, ui::MsgDlgType::mtError, ui::mbOK);
        core::SysAbort();
    }
    for (const auto& [coluna, valor] : d.colunas) m.FieldByName(coluna).Clear();
    for (const auto& [coluna, valor] : d.colunas) {
        if (valor.IsString())
            m.FieldByName(coluna).SetAsString(valor.AsString());
        else
            m.FieldByName(coluna).SetValue(valor);
    }
    MostraCamposBoleto();
}
