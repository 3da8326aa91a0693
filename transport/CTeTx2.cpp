#include "transport/CTeTx2.h"

#include <string>

#include "fiscal/edoc/TX2.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "transport/CTeTx2Sql.h"

namespace transporte {

namespace cte_tx2 {

using namespace cte_tx2_sql;

// Opens a group's statement for the CT-e (or the complement) and closes it however it is left.
class Grupo {
public:
    Grupo(const char* sql, const char* parametro, double valor) {
        q_.SetDatabaseName("Data_Base");
        q_.SQL().SetText(sql);
        q_.ParamByName(parametro).SetValue(core::Variant(valor));
        q_.Open();
    }
    ~Grupo() {
        try {
            q_.Close();
        } catch (...) {
        }
    }
    db::Query& operator*() { return q_; }
    db::Query* operator->() { return &q_; }

private:
    db::Query q_;
};

// One group per row: the open line, the row's fields, the close line.
void Escreve(std::vector<std::string>& lista, db::Query& q, const std::string& grupo) {
    lista.push_back("incluir" + grupo);
    edoc::gerarTX2Registro(lista, q);
    lista.push_back("salvar" + grupo);
}

void PorLinha(std::vector<std::string>& lista, const char* sql, double id, const std::string& grupo) {
    Grupo g(sql, "ID_CTE", id);
    for (g->First(); !g->Eof(); g->Next()) Escreve(lista, *g, grupo);
}

// Rows written as ObsCont when they carry xCampo_89 (layouts 3.00 and 4.00).
void PorLinhaOuObs(std::vector<std::string>& lista, const char* sql, double id, const std::string& grupo) {
    Grupo g(sql, "ID_CTE", id);
    for (g->First(); !g->Eof(); g->Next())
        Escreve(lista, *g, g->FieldByName("XCAMPO_89").IsNull() ? grupo : "ObsCont");
}

void Documentos(std::vector<std::string>& lista, double id) {
    Grupo g(kInfNFe, "ID_CTE", id);
    for (g->First(); !g->Eof(); g->Next()) Escreve(lista, *g, g->FieldByName("MOD_605").IsNull() ? "InfNFe" : "InfNF");
}

void DocumentoAnterior(std::vector<std::string>& lista, double id) {
    Grupo emissor(kDocAnteriorEmissor, "ID_CTE", id);
    if (emissor->IsEmpty()) return;
    lista.push_back("incluiremiDocAnt");
    emissor->First();
    edoc::gerarTX2Registro(lista, *emissor);
    PorLinha(lista, kDocAnterior, id, "idDocAntEle");
    lista.push_back("salvaremiDocAnt");
}

// Each complemented CT-e, its components after its close line.
void Complemento(std::vector<std::string>& lista, double id) {
    Grupo g(kComplemento, "ID_CTE", id);
    for (g->First(); !g->Eof(); g->Next()) {
        Escreve(lista, *g, "infCTeComp");
        Grupo componentes(kComplementoCompPrest, "ID_CTE_COMPLEMENTO", g->FieldByName("ID_CTE_COMPLEMENTO").AsFloat());
        for (componentes->First(); !componentes->Eof(); componentes->Next()) Escreve(lista, *componentes, "compComp");
    }
}

// The groups after the header, in their order.
void Grupos(JanelaTX2CTe& janela, std::vector<std::string>& lista, double id) {
    Documentos(lista, id);
    PorLinha(lista, kInfOutros, id, "InfOutros");
    PorLinha(lista, kCompPrest, id, "Comp");
    PorLinha(lista, kCarga, id, "infQ");
    PorLinha(lista, kSeguro, id, "seg");
    DocumentoAnterior(lista, id);
    PorLinha(lista, kDocMultimodal, id, "infCTeMultimodal");
    Complemento(lista, id);
    PorLinha(lista, kValePedagio, id, "valePed");
    PorLinhaOuObs(lista, kVeiculos, id, "veic");
    PorLinhaOuObs(lista, kMotoristas, id, "moto");
    janela.adicionarEmailDestinatario(id, lista);
}

std::string Texto(const db::Query& q, const char* campo) { return core::text::Trim(q.FieldByName(campo).AsString()); }

// The ICMS fields the CST's group needs, each missing one a message.
struct ExigenciaICMS {
    const char* cst;
    const char* campo;
    const char* mensagem;
    bool zeroFalta;  // "0.00" counts as missing
};

const ExigenciaICMS kExigenciasICMS[] = {
    {"CST_609", "VBC_610", ".O campo Base de Cálculo ICMS deverá ser preenchido.", false},
    {"CST_609", "PICMS_611", ".O campo Alíquota ICMS deverá ser preenchido.", false},
    {"CST_609", "VICMS_612", ".O campo Valor Imposto ICMS deverá ser preenchido.", false},
    {"CST_613", "PREDBC_614", ".O campo Alíquota Redução ICMS deverá ser preenchido.", true},
    {"CST_613", "VBC_615", ".O campo Base de Cálculo ICMS deverá ser preenchido.", false},
    {"CST_613", "PICMS_616", ".O campo Alíquota ICMS deverá ser preenchido.", false},
    {"CST_613", "VICMS_617", ".O campo Valor Imposto ICMS deverá ser preenchido.", false},
    {"CST_619", "VBCSTRET_620", ".O campo Base de Cálculo ICMS deverá ser preenchido.", false},
    {"CST_619", "VICMSSTRET_621", ".O campo Valor Imposto ICMS deverá ser preenchido.", false},
    {"CST_619", "PICMSSTRET_622", ".O campo Alíquota ICMS deverá ser preenchido.", false},
};

// The log of one CT-e's checks: an empty red line before its first failure.
class Falhas {
public:
    explicit Falhas(JanelaTX2CTe& janela) : janela_(janela) {}
    void Falha(const std::string& texto) {
        if (ok_) janela_.log("", TCorLogEDoc::Vermelho);
        ok_ = false;
        janela_.log(texto, TCorLogEDoc::Vermelho);
    }
    bool Ok() const { return ok_; }

private:
    JanelaTX2CTe& janela_;
    bool ok_ = true;
};

void ValidaVeiculos(JanelaTX2CTe& janela, Falhas& falhas, const std::string& numero, double id) {
    Grupo v(kVeiculos, "ID_CTE", id);
    if (v->IsEmpty())
        janela.log("ERRO CTE: " + numero + ". É necessário informar um veículo.", TCorLogEDoc::Preto);
    const std::string erro = "ERRO TAG CTe " + numero;
    for (v->First(); !v->Eof(); v->Next()) {
        const std::string placa = v->FieldByName("PLACA_334").AsString();
        if (core::text::Length(v->FieldByName("CAPKG_336").AsString()) > 6)
            falhas.Falha(erro + ".O campo Capacidade (KG) do Veículo " + placa + " ultrapassou 6 caracteres.");
        if (!ufValida(v->FieldByName("UF_342").AsString()))
            falhas.Falha(erro + ".O campo UF Placa do Veículo " + placa + " está incorreto.");
        if (!ufValida(v->FieldByName("UF_349").AsString()))
            falhas.Falha(erro + ".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
    }
}

void ValidaICMS(Falhas& falhas, const std::string& numero, double id) {
    Grupo t(kTagsCTe, "ID_CTE", id);
    if (t->IsEmpty()) return;
    for (const ExigenciaICMS& e : kExigenciasICMS) {
        if (t->FieldByName(e.cst).IsNull()) continue;
        const std::string valor = Texto(*t, e.campo);
        if (valor.empty() || (e.zeroFalta && valor == "0.00")) falhas.Falha("ERRO TAG CTe " + numero + e.mensagem);
    }
}

}  // namespace cte_tx2

double gerarCabecalhoLoteCTe(JanelaTX2CTe& janela, std::vector<std::string>& lista) {
    const double lote = ProximaSequencia("orvex_fis.sq_cte_numero_lote");
    const std::string versao = janela.versaoCteModal();
    if (core::text::Trim(versao) != "4.00") {
        lista.push_back("incluirenviCTe");
        lista.push_back("idLote=" + core::Variant(lote).AsString());
        lista.push_back("versao=" + versao);
        lista.push_back("salvarenviCTe");
    }
    return lote;
}

bool ufValida(const std::string& uf) {
    if (uf.empty()) return true;
    static const std::string ufs = "SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO";
    const std::string procurada = core::text::UpperCase(uf);
    for (size_t p = ufs.find(procurada); p != std::string::npos; p = ufs.find(procurada, p + 1))
        if (p % 2 == 0) return true;
    return false;
}

bool validarTagsCTe(JanelaTX2CTe& janela, const std::string& numero, double id_cte) {
    cte_tx2::Falhas falhas(janela);
    cte_tx2::ValidaVeiculos(janela, falhas, numero, id_cte);
    cte_tx2::ValidaICMS(falhas, numero, id_cte);
    return falhas.Ok();
}

void gerarTX2CTe(JanelaTX2CTe& janela, TCTe& doc) {
    doc.CTe.clear();
    {
        cte_tx2::Grupo cabecalho(cte_tx2_sql::kTagsCTe, "ID_CTE", doc.id_cte);
        const std::string id = cabecalho->IsEmpty() ? std::string() : cabecalho->FieldByName("ID_3").AsString();
        doc.chave_acesso = id.size() > 3 ? id.substr(3, 44) : std::string();
        if (core::text::Trim(doc.chave_acesso).empty())
            throw core::Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
        cte_tx2::Escreve(doc.CTe, *cabecalho, "CTe");
    }
    cte_tx2::Grupos(janela, doc.CTe, doc.id_cte);
    gravarTX2CTe(janela, doc);
}

void gravarTX2CTe(JanelaTX2CTe& janela, const TCTe& doc) {
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("UPDATE ORVEX_FIS.CTE SET ARQUIVO_TX2 = :ARQUIVO_TX2 WHERE ID_CTE = :ID_CTE");
        q.ParamByName("ARQUIVO_TX2").SetAsMemo(edoc::juntarTX2(doc.CTe));
        q.ParamByName("ID_CTE").SetValue(core::Variant(static_cast<long long>(doc.id_cte)));
        q.ExecSQL();
    } catch (const std::exception& e) {
        // the document goes on without its stored copy; the clerk sees why
        janela.log(e.what(), TCorLogEDoc::Vermelho);
    }
}

}  // namespace transporte
