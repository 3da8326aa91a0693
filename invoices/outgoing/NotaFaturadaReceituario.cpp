// The agronomic prescriptions of the marked invoices: issued under a chosen agronomist where
// an invoice has none yet, picked in the prescriptions window and printed one page each on
// the dot-matrix form.
#include <algorithm>
#include <string>
#include <vector>

#include "bankfiles/returns/windows/SetupImpressora.h"
#include "framework/Consultas.h"
#include "framework/Funcoes.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaReceituarios.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace nota_faturada_receituario {

using Lista = faturadas::TF_Nota_Faturada;

std::string Texto(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f ? f->AsString() : std::string();
}

double Numero(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

void Informa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

bool Inativa(const db::DataSet& d) {
    const std::string situacao = Texto(d, "DESCRICAO_SITUACAO");
    return situacao == "Cancelada" || situacao == "Denegada";
}

// The codes of the current invoice's products whose order item names no crop: no prescription
// can be issued for them.
std::vector<std::string> ProdutosSemCultura(double nota) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT DISTINCT PR.CODIGO_PRODUTO FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.ITEM_PEDIDO IP,"
        "       ORVEX_VEN.PRODUTO P, ORVEX_VEN.PRODUTO PR"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA AND IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
        "   AND IP.ID_CULTURA IS NULL AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "   AND PR.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND NVL(PR.QUANTIDADE_CAIXA, 1) = 1"
        " ORDER BY PR.CODIGO_PRODUTO");
    q.ParamByName("NOTA").SetAsFloat(nota);
    q.Open();
    std::vector<std::string> codigos;
    for (; !q.Eof(); q.Next()) codigos.push_back(q.Fields(0).AsString());
    return codigos;
}

double EmitidosDaNota(double nota) {
    return notas::NumeroOuZero(notas::Consulta(
        "SELECT COUNT(*) FROM ORVEX_AGR.EMISSAO_RECEITUARIO E, ORVEX_VEN.ITEM_SAIDA_PRODUTO I"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA AND E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO",
        {{"NOTA", core::Variant(nota)}}));
}

// The agronomists with an open technical-responsibility record, by the typed words.
core::Variant EscolheAgronomo() {
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(
        "SELECT DISTINCT A.NOME \"Nome\", A.ID_AGRONOMO \"Código\", A.CPF \"CPF\" FROM ORVEX_AGR.AGRONOMO A"
        " WHERE A.NOME LIKE :WORDSEARCH AND EXISTS (SELECT 1 FROM ORVEX_AGR.AGRONOMO_ART R"
        " WHERE R.ID_AGRONOMO = A.ID_AGRONOMO AND R.ENCERRADO = 0) ORDER BY A.NOME");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

// Step 4: each marked invoice with prescriptions goes to IN-list key 1; one without has them
// issued under the agronomist chosen for the run (asked again while none is chosen).
void EmiteReceituarios(Lista& l) {
    db::Query& q = l.Q_Nota_Fiscal;
    notas::CongelaNaLinha volta(q);
    core::Variant agronomo;
    auto& marcadas = l.DBGrid1->SelectedRows();
    for (int i = 0; i < marcadas.Count(); ++i) {
        q.GotoBookmark(marcadas.Items(i));
        const double nota = Numero(q, "SEQUENCIAL_NOTA_SAIDA");
        if (EmitidosDaNota(nota) > 0) {
            if (!Inativa(q)) InsereClausulaIn(1, core::Variant(nota));
            continue;
        }
        if (agronomo.IsNull()) agronomo = EscolheAgronomo();
        if (agronomo.IsNull() || Inativa(q)) continue;
        InsereClausulaIn(1, core::Variant(nota));
        notas::Executa("BEGIN ORVEX_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(:AGRONOMO, :NOTA); END;",
                       {{"AGRONOMO", agronomo}, {"NOTA", core::Variant(nota)}});
    }
}

// One row per prescription emission under IN-list key 0, in invoice and prescription order; a
// prescription without a dose prints no area rather than failing the run.
constexpr const char* kSqlReceituario =
    "SELECT E.NUMERO_RECEITA, ART.NUMERO_ART, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"
    "       'Nota Fiscal Nr. ' || N.NOTA_SAIDA NOTA_SAIDA,"
    "       DECODE(PROP.NOME, NULL, NULL, PROP.NOME || ' / ' || PROP.ENDERECO || ' - ' || PROP.CIDADE) NOME_PROPRIEDADE,"
    "       CU.DESCRICAO DESCRICAO_CULTURA, PG.NOME_COMUM DIAGNOSTICO, PR.DESCRICAO NOME_COMERCIAL,"
    "       ROUND(DECODE(P.METODO_CONVERSAO_UNIDADE, 'E', I.QUANTIDADE / NVL(P.QUANTIDADE_CAIXA, 1),"
    "             I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1)) / NULLIF(R.DOSE, 0), 6) AREA,"
    "       UA.DESCRICAO DESCRICAO_UNIDADE_AREA,"
    "       TO_CHAR(R.DOSE, 'FM9990.000') || ' ' || R.CODIGO_UNIDADE_MEDIDA || '/' || UA.DESCRICAO DOSAGEM_APLICACAO,"
    "       R.NUMERO_APLICACOES NUMERO_APLICACAO, R.FORMULACAO, R.CONCENTRACAO, R.EPOCA_APLICACAO,"
    "       R.INTERVALO_SEGURANCA, FA.DESCRICAO MODALIDADE_APLICACAO,"
    "       DECODE(P.METODO_CONVERSAO_UNIDADE, 'E', I.QUANTIDADE / NVL(P.QUANTIDADE_CAIXA, 1),"
    "              I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1)) TOTAL_ADQUIRIR,"
    "       PR.CODIGO_UNIDADE_MEDIDA MEDIDA_ADQUIRIR, R.MANEJO, R.RECOMENDACAO,"
    "       A.NOME NOME_AGRONOMO,"
    "       A.ENDERECO || ' ' || A.BAIRRO || ' - ' || A.CIDADE || '/' || A.UF ENDERECO_AGRONOMO,"
    "       A.CPF CPF_AGRONOMO, A.CREA CREA_AGRONOMO, A.VISTO VISTO_AGRONOMO,"
    "       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO"
    "  FROM ORVEX_AGR.EMISSAO_RECEITUARIO E, ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_MAT.NOTA_SAIDA N,"
    "       ORVEX_AGR.RECEITUARIO R, ORVEX_AGR.PRAGA PG, ORVEX_AGR.FORMA_APLICACAO FA, ORVEX_AGR.AGRONOMO_ART ART,"
    "       ORVEX_AGR.AGRONOMO A, ORVEX_VEN.ITEM_PEDIDO IP, ORVEX_AGR.CULTURA CU, ORVEX_MAT.UNIDADE_MEDIDA UA,"
    "       ORVEX_VEN.PRODUTO P, ORVEX_VEN.PRODUTO PR, ORVEX_FIN.CLIENTE C, ORVEX_AGR.PROPRIEDADE_RURAL PROP"
    " WHERE E.ID_EMISSAO_RECEITUARIO IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"
    "   AND I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
    "   AND R.ID_RECEITUARIO = E.ID_RECEITUARIO AND PG.ID_PRAGA (+) = R.ID_PRAGA"
    "   AND FA.ID_FORMA_APLICACAO (+) = R.ID_FORMA_APLICACAO AND ART.ID_AGRONOMO_ART (+) = E.ID_AGRONOMO_ART"
    "   AND A.ID_AGRONOMO (+) = ART.ID_AGRONOMO AND IP.SEQUENCIAL_ITEM_PEDIDO (+) = I.SEQUENCIAL_ITEM_PEDIDO"
    "   AND CU.ID_CULTURA (+) = IP.ID_CULTURA AND UA.CODIGO_UNIDADE_MEDIDA (+) = R.CODIGO_UNIDADE_AREA"
    "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    "   AND PR.SEQUENCIAL_PRODUTO = (SELECT MIN(X.SEQUENCIAL_PRODUTO) FROM ORVEX_VEN.PRODUTO X"
    "                                 WHERE X.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND NVL(X.QUANTIDADE_CAIXA, 1) = 1)"
    "   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE"
    "   AND PROP.SEQUENCIAL_PROPRIEDADE_RURAL (+) = N.SEQUENCIAL_PROPRIEDADE_RURAL"
    " ORDER BY N.NOTA_SAIDA, E.NUMERO_RECEITA";

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::string atual;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') {
            linhas.push_back(atual);
            atual.clear();
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            atual += c;
        }
    }
    if (!atual.empty()) linhas.push_back(atual);
    return linhas;
}

// A multi-line text from line `linha` on, at most `maximo` of its lines without accents; a
// line of 126 characters or more goes on in the next print line (characters 126 to 250). Gives
// the line after the last one printed.
int ImprimeTexto(print::TextPrinter& rd, int linha, const std::string& texto, size_t maximo) {
    const std::vector<std::string> linhas = Linhas(texto);
    for (size_t i = 0; i < std::min(maximo, linhas.size()); ++i) {
        const std::string l = RemoveAcentos(linhas[i]);
        if (l.size() >= 126) {
            rd.ImpF(linha++, 5, l.substr(0, 125), print::comp17);
            rd.ImpF(linha++, 5, l.substr(125, 125), print::comp17);
        } else {
            rd.ImpF(linha++, 5, l, print::comp17);
        }
    }
    return linha;
}

// Blank when the row has no value.
std::string Formata(const db::DataSet& d, const char* campo, const char* formato) {
    const db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? core::text::FormatFloat(formato, f->AsFloat()) : std::string();
}

void ImprimePagina(print::TextPrinter& rd, const db::DataSet& q) {
    rd.Imp(5, 49, AlinhaDireita(Formata(q, "NUMERO_RECEITA", "0"), 8));
    rd.Imp(5, 70, AlinhaDireita(Formata(q, "NUMERO_ART", "0"), 12));
    rd.Imp(8, 5, Texto(q, "RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(10, 60, Texto(q, "NOTA_SAIDA"));
    rd.Imp(11, 5, Texto(q, "NOME_PROPRIEDADE"));
    rd.Imp(14, 5, Texto(q, "DESCRICAO_CULTURA"));
    rd.Imp(14, 30, Texto(q, "DIAGNOSTICO"));
    rd.ImpF(18, 5, Texto(q, "NOME_COMERCIAL"), print::comp17);
    // The page is a grid of the default pitch: twelve condensed characters from column 30 would
    // share columns 40 and 41 with the area unit and lose the last digits, so the area ends at 39.
    rd.ImpF(18, 30, AlinhaDireita(Formata(q, "AREA", ",0.00####"), 10), print::comp17);
    rd.ImpF(18, 40, Texto(q, "DESCRICAO_UNIDADE_AREA"), print::comp17);
    rd.Imp(18, 50, Texto(q, "DOSAGEM_APLICACAO"));
    rd.Imp(18, 78, AlinhaDireita(Texto(q, "NUMERO_APLICACAO"), 3));
    rd.ImpF(21, 5, Texto(q, "FORMULACAO"), print::comp17);
    rd.Imp(21, 30, Texto(q, "MODALIDADE_APLICACAO"));
    rd.Imp(21, 71, Formata(q, "TOTAL_ADQUIRIR", ",0.0000"));
    rd.Imp(21, 90, Texto(q, "MEDIDA_ADQUIRIR"));
    rd.ImpF(24, 5, Texto(q, "CONCENTRACAO"), print::comp17);
    rd.Imp(24, 30, Texto(q, "EPOCA_APLICACAO"));
    rd.Imp(24, 71, Texto(q, "INTERVALO_SEGURANCA"));
    // a long handling line pushes the recommendation down instead of being written over
    const int seguinte = ImprimeTexto(rd, 26, Texto(q, "MANEJO"), 11);
    ImprimeTexto(rd, std::max(37, seguinte), Texto(q, "RECOMENDACAO"), 13);
    rd.Imp(52, 26, Texto(q, "NOME_AGRONOMO"));
    rd.Imp(54, 12, Texto(q, "ENDERECO_AGRONOMO"));
    rd.Imp(56, 7, Texto(q, "DATA_EMISSAO"));
    rd.Imp(56, 32, Texto(q, "CPF_AGRONOMO"));
    rd.Imp(56, 60, Texto(q, "CREA_AGRONOMO"));
    rd.Imp(56, 82, Texto(q, "VISTO_AGRONOMO"));
}

}  // namespace nota_faturada_receituario

namespace nfr = nota_faturada_receituario;

namespace faturadas {

void TF_Nota_Faturada::b_receituarioClick(ui::Component*) {
    if (F_Receituarios) F_Receituarios->Q_ReceituarioB->Close();
    LimpaClausulaIn(1);
    ui::DBGrid& grade = *DBGrid1;
    if (grade.SelectedRows().Count() == 0 || !grade.SelectedRows().CurrentRowSelected()) {
        nfr::Informa("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
        if (grade.CanFocus()) grade.SetFocus();
        throw core::Abort();
    }
    const std::vector<std::string> semCultura = nfr::ProdutosSemCultura(nfr::Numero(Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA"));
    if (!semCultura.empty()) {
        std::string codigos;
        for (const std::string& c : semCultura) codigos += (codigos.empty() ? "" : ",") + c;
        nfr::Informa("As receitas para os produtos " + codigos +
                     " não foram geradas porque não possuem culturas no cadastro de pedidos !");
    }
    nfr::EmiteReceituarios(*this);
    MostraReceituarios(*this);
}

void TF_Nota_Faturada::Imprime_Receituario() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(nfr::kSqlReceituario);
    q.Open();
    q.First();
    print::TextPrinter& rd = RDReceituario;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(166);
    rd.SetFonteTamanhoPadrao(print::TamanhoFonte::S12cpp);
    if (!rd.OnSetup) SetupPeloDialogo(rd);
    rd.Abrir();
    if (!rd.Setup()) throw core::Abort();
    for (bool primeira = true; !q.Eof(); q.Next(), primeira = false) {
        if (!primeira) rd.Novapagina();
        nfr::ImprimePagina(rd, q);
    }
    q.Close();
    rd.Fechar();
}

}  // namespace faturadas
