// The lookup buttons of the payable title editor and F3 in their fields.
#include <utility>
#include <vector>

#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaParametros.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Application.h"

namespace {

using Params = std::vector<std::pair<std::string, core::Variant>>;

// Values reach the dialog's query as bound parameters: the dialog keeps the values of
// same-named parameters when it wraps the text, so nothing typed into a row ends up in SQL.
core::Variant PesquisaPorColuna(const std::string& sql, const Params& params, int resultado, int coluna,
                                int operador) {
    db::Query& q = *F_PesquisaGlobal5->Query;
    q.Close();
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, "");
}

core::Variant PesquisaSimples(const std::string& sql, const Params& params, int resultado, bool palavra) {
    return PesquisaComParametros(sql, params, resultado, palavra);
}

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

const char* const kSqlEmpresas =
    "SELECT /*PRG #4044*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM ORVEX_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORVEX.EMPRESAS_PERMITIDAS P)";

}  // namespace

void TF_Titulo_Pagar_Detalhe::Escolhido(const char* coluna, const core::Variant& valor, ui::WinControl* campo,
                                        void (TF_Titulo_Pagar_Detalhe::*saida)(ui::Component*)) {
    if (valor.IsNull() || !MainTable) return;
    db::Query& t = *MainTable;
    if (t.State() != db::DataSetState::Insert && t.State() != db::DataSetState::Edit) t.Edit();
    t.FieldByName(coluna).SetValue(valor);
    if (saida) (this->*saida)(campo);
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(ui::Component*) {
    Foca(DBEdit20);
    Escolhido("CODIGO_EMPRESA", PesquisaPorColuna(kSqlEmpresas, {}, 1, 2, 1), DBEdit20,
              &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(ui::Component*) {
    Foca(DBEdit13);
    Escolhido("CODIGO_EMPRESA_LOCAL", PesquisaPorColuna(kSqlEmpresas, {}, 1, 2, 1), DBEdit13,
              &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(ui::Component*) {
    Foca(DBEdit15);
    const core::Variant v = PesquisaSimples(
        "SELECT /*PRG #4044*/ E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\"\n"
        "  FROM ORVEX_FIN.ESPECIE_TITULO E\n"
        " WHERE EXISTS (SELECT 1 FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO U\n"
        "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)\n"
        " ORDER BY E.DESCRICAO",
        {{"USUARIO", core::Variant(core::text::UpperCase(core::text::Trim(RetornaUsuario())))}}, 2, false);
    Escolhido("CODIGO_ESPECIE", v, DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(ui::Component*) {
    Foca(DBEdit2);
    const core::Variant v = PesquisaPorColuna(
        "SELECT /*PRG #4044*/ F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\",\n"
        "       F.NOME_FANTASIA \"Nome Fantasia\"\n"
        "  FROM ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.V_ENTIDADE V\n"
        " WHERE V.ID_ENTIDADE = F.ID_ENTIDADE AND F.SITUACAO = 'A'",
        {}, 2, 1, 1);
    Escolhido("CODIGO_FORNECEDOR", v, DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(ui::Component*) {
    Foca(DBEdit18);
    if (!MainTable) return;
    const core::Variant v = PesquisaPorColuna(
        "SELECT /*PRG #4044*/ C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", F.RAZAO_SOCIAL \"Fornecedor\",\n"
        "       C.DATA \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
        "  FROM ORVEX_FIN.CONTRATO C, ORVEX_FIN.TIPO_CONTRATO T, ORVEX_MAT.FORNECEDOR F\n"
        " WHERE T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
        "   AND F.CODIGO_FORNECEDOR = NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT)\n"
        "   AND T.TIPO IN ('FO','DP','CG')\n"
        "   AND NVL(C.CODIGO_FORNECEDOR, :FORNECEDOR) = :FORNECEDOR\n"
        " ORDER BY C.ID_CONTRATO",
        {{"FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR").Value()}}, 2, 1, 1);
    Escolhido("ID_CONTRATO", v, DBEdit18, nullptr);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(ui::Component*) {
    Foca(dbdtDocumento);
    if (!MainTable) return;
    const core::Variant v = PesquisaPorColuna(
        "SELECT /*PRG #4044*/ M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", M.ID_PESSOA_MATRICULADA \"Código\",\n"
        "       P.NOME \"Aluno\", M.SITUACAO \"Situação\"\n"
        "  FROM ORVEX_ACAD.MATRICULA M, ORVEX_ACAD.PESSOA P, ORVEX_ACAD.SERIE S, ORVEX_ACAD.CURSO C\n"
        " WHERE M.ID_PESSOA_MATRICULADA = P.ID_PESSOA AND M.ID_SERIE = S.ID_SERIE AND S.ID_CURSO = C.ID_CURSO\n"
        "   AND C.CODIGO_EMPRESA = :EMPRESA\n"
        " ORDER BY P.NOME, M.ANO",
        {{"EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA").Value()}}, 1, 1, 1);
    Escolhido("DOCUMENTO", v.IsNull() ? v : core::Variant(v.AsString()), dbdtDocumento, nullptr);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(ui::Component*) {
    Foca(DBEdit10);
    const core::Variant v = PesquisaSimples(
        "SELECT /*PRG #4044*/ NOME \"Banco\", CODIGO_BANCO \"Código\" FROM ORVEX_FIN.BANCO WHERE NOME LIKE :WordSearch",
        {}, 2, true);
    Escolhido("CODIGO_BANCO", v, DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
}

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(ui::Component*) {
    if (!MainTable) return;
    const db::Field& fornecedor = MainTable->FieldByName("CODIGO_FORNECEDOR");
    if (fornecedor.IsNull() || fornecedor.AsString().empty()) {
        ui::MessageDlg("Informe o Fornecedor!", ui::MsgDlgType::mtError, ui::mbOK);
        throw core::Abort();
    }
    Foca(edtFavorecido);
    const core::Variant entidade =
        RetornaCampo("ORVEX_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", fornecedor.Value());
    const core::Variant v = PesquisaPorColuna(
        "SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
        "       CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\",\n"
        "       F.CGC \"CNPJ\"\n"
        "  FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE CCE, ORVEX_MAT.FORNECEDOR F\n"
        " WHERE F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO AND CCE.ID_ENTIDADE = :ENTIDADE",
        {{"ENTIDADE", entidade}}, 1, 2, 3);
    Escolhido("CODIGO_FAVORECIDO", v, edtFavorecido, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(ui::Component*) {
    Foca(DBEdit4);
    const core::Variant v = PesquisaSimples(
        "SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\"  FROM ORVEX_FIN.Indice", {}, 2, false);
    Escolhido("CODIGO_INDICE", v, DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
}

void TF_Titulo_Pagar_Detalhe::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    struct Par {
        ui::WinControl* campo;
        ui::SpeedButton* botao;
        bool soHabilitado;
    };
    const Par pares[] = {{DBEdit20, b_Empresa, false},     {DBEdit13, B_Local, false},  {DBEdit15, B_Especie, false},
                         {DBEdit2, b_Fornecedor, false},   {DBEdit18, B_Contrato, false}, {DBEdit10, b_Banco, false},
                         {DBEdit4, b_indice, false},       {dbdtDocumento, b_Matricula, true},
                         {edtFavorecido, btnFavorecido, true}};
    for (const Par& p : pares) {
        if (p.campo != Sender) continue;
        if (!p.soHabilitado || p.botao->Enabled()) p.botao->Click();
        return;
    }
}
