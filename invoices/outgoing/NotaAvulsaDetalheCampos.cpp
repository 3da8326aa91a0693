// The header fields of the manual outgoing invoice's editor: what leaving each one checks and
// fills, the lookups behind their buttons and the suggested number.
#include <string>
#include <utility>
#include <vector>

#include "framework/Consultas.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

namespace nota_avulsa_campos {

using namespace notas;


db::Query& Abre(db::Query& q, const std::string& sql, const Valores& params) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q;
}

// A description beside a code: a column of the list's query, written when the query gives it.
void Descreve(db::DataSet& m, const char* coluna, const core::Variant& valor) {
    if (db::Field* f = m.FindField(coluna)) f->SetValue(valor);
}

core::Variant Categoria(double categoria, const char* coluna) {
    return Consulta(std::string("SELECT ") + coluna +
                        " FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
                    {{"CATEGORIA", core::Variant(categoria)}});
}

// Whether the client's entity has a relationship of that entity type.
bool TemRelacionamento(double cliente, int tipo) {
    return Numero(Consulta("SELECT COUNT(*) FROM ORVEX_FIN.CLIENTE C, ORVEX_VEN.RELACIONAMENTO_ENTIDADE R,"
                           "       ORVEX_VEN.TIPO_ENTIDADE T"
                           " WHERE C.CODIGO_CLIENTE = :CLIENTE AND R.ID_ENTIDADE = C.ID_ENTIDADE"
                           "   AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = :TIPO",
                           {{"CLIENTE", core::Variant(cliente)}, {"TIPO", core::Variant(tipo)}})) > 0;
}

}  // namespace nota_avulsa_campos

using nota_avulsa_campos::Consulta;
using nota_avulsa_campos::EmEdicao;
using nota_avulsa_campos::Numero;
using nota_avulsa_campos::Recusa;

// ---- category

void TF_Nota_Avulsa_Detalhe::DBEdit17Enter(ui::Component*) {
    OldCategoria = Numero(Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
}

void TF_Nota_Avulsa_Detalhe::DBEdit17Exit(ui::Component*) {
    db::Query& m = Nota();
    const double categoria = Numero(m.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    if (EmEdicao(m))
        nota_avulsa_campos::Descreve(m, "DESCRICAO_CATEGORIA", Consulta("SELECT DESCRICAO FROM ORVEX_VEN.CATEGORIA_PEDIDO"
                               " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"
                               "   AND PERMITE_NOTA_AVULSA = 1 AND ATIVA = 1",
                               {{"CATEGORIA", core::Variant(categoria)}}));
    NewCategoria = categoria;
    auto flag = [&](const char* coluna) { return nota_avulsa_campos::Categoria(categoria, coluna); };
    NOTA_SERVICO_ELETRONICA = Numero(flag("NOTA_SERVICO_ELETRONICA"));
    vObrigatorioTituloReceber = static_cast<int>(Numero(flag("OBRIGATORIO_TITULO_RECEBER")));
    NFE_PRODUTOR_RURAL = Numero(flag("NFE_PRODUTOR_RURAL"));
    NFE_transferencia_icms = Numero(flag("NOTA_TRANSFERENCIA_ICMS"));
    const bool exportacao = flag("SUB_OPERACAO").AsString() == "EXP";
    if (m.State() == db::DataSetState::Insert ||
        (m.State() == db::DataSetState::Edit && OldCategoria != NewCategoria)) {
        if (Numero(flag("GERA_DOC_SEM_VALIDADE_FISCAL")) == 1)
            Lista().ValidarCategoria_SemValidacao();
        else
            Lista().ValidarCategoria_ComValidacao();
    }
    ConfiguraCancelamento();
    ConfiguraNumeracao(true);
    ConfiguraCategoria();
    if (ui::Control* referenciada = Find<ui::Control>("GroupBox2"); referenciada && referenciada->Visible()) {
        if (db::Field* f = m.FindField("ESPECIE_REFERENCIADA"); f && f->AsString().empty())
            f->SetValue(m.FieldByName("ESPECIE").Value());
        if (db::Field* f = m.FindField("SERIE_REFERENCIADA"); f && f->AsString().empty())
            f->SetValue(m.FieldByName("SERIE").Value());
        if (PageControl1->ActivePage() == tsCorpo)
            if (auto* e = Find<ui::WinControl>("DBEdtNotaRef"); e && e->CanFocus()) e->SetFocus();
        if (db::Field* f = m.FindField("FINALIDADE_EMISSAO")) {
            const std::string finalidade = f->AsString();
            if (finalidade.empty() || finalidade == "1") f->SetAsString("2");
        }
    }
    if (vCategoria == 1 && EmEdicao(m)) {
        db::Query& p = Lista().Parametros();
        if (p.Active() && !p.IsEmpty()) {
            m.FieldByName("ESPECIE").SetValue(p.FieldByName("ESPECIE_NFE_SAI_PRODUTOR_RURAL").Value());
            m.FieldByName("SERIE").SetValue(p.FieldByName("SERIE_NFE_SAI_PRODUTOR_RURAL").Value());
        }
    }
    pnlAtividadeServico->SetVisible(NOTA_SERVICO_ELETRONICA == 1);
    pnlEmbarque->SetVisible(exportacao);
    tsContainer->SetTabVisible(InformaOSTerceiro());
}

// ---- species, series and the suggested number

void TF_Nota_Avulsa_Detalhe::SugereNumeroNotaExit(ui::Component*) { SugereNumeroNota(); }

void TF_Nota_Avulsa_Detalhe::SugereNumeroNota() {
    db::Query& m = Nota();
    if (!EmEdicao(m)) return;
    db::Query& p = Lista().Parametros();
    if (!p.Active() || p.IsEmpty() || Numero(p.FieldByName("CONTROLA_NUMERACAO_NOTA").Value()) != 1) return;
    const std::string serie = m.FieldByName("SERIE").AsString();
    const std::string especie = m.FieldByName("ESPECIE").AsString();
    if (serie == serie_inicial && especie == especie_inicial) {
        m.FieldByName("NOTA_SAIDA").SetAsFloat(nota_inicial);
        return;
    }
    const nota_avulsa_campos::Valores chave{{"EMPRESA", core::Variant(EmpresaNota())},
                                            {"ESPECIE", core::Variant(especie)},
                                            {"SERIE", core::Variant(serie)}};
    const double saida = Numero(Consulta("SELECT MAX(NOTA_SAIDA) FROM ORVEX_MAT.NOTA_SAIDA"
                                         " WHERE CODIGO_EMPRESA = :EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE",
                                         chave));
    const double entrada = Numero(Consulta("SELECT MAX(NOTA_ENTRADA) FROM ORVEX_MAT.NOTA_ENTRADA"
                                           " WHERE CODIGO_EMPRESA = :EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE"
                                           "   AND ORIGEM IN ('D', 'F')",
                                           chave));
    m.FieldByName("NOTA_SAIDA").SetAsFloat(ProximoNumeroNota(saida > entrada ? saida : entrada));
}

// One more than the highest number; a number ending in six zeros past the sixth digit is
// skipped (1000000 becomes 1000001).
double TF_Nota_Avulsa_Detalhe::ProximoNumeroNota(double maior) {
    const double candidato = maior + 1;
    const std::string texto = core::text::FloatToStr(candidato);
    if (texto.size() > 6 && texto.substr(texto.size() - 6) == "000000") return candidato + 1;
    return candidato;
}

// ---- client, carrier, order, activity, weighing

void TF_Nota_Avulsa_Detalhe::DBEdit1Exit(ui::Component*) {
    db::Query& m = Nota();
    if (!EmEdicao(m)) return;
    if (m.FieldByName("CODIGO_CLIENTE").IsNull()) {
        DBEdit13->SetEnabled(false);
        SpeedButton1->SetEnabled(false);
        throw core::Abort();
    }
    const double cliente = Numero(m.FieldByName("CODIGO_CLIENTE").Value());
    db::Query c;
    nota_avulsa_campos::Abre(c, "SELECT RAZAO_SOCIAL, UF, ID_ENTIDADE FROM ORVEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE",
                             {{"CLIENTE", core::Variant(cliente)}});
    nota_avulsa_campos::Descreve(m, "RAZAO_SOCIAL_CLIENTE",
                                 c.IsEmpty() ? core::Variant() : c.FieldByName("RAZAO_SOCIAL").Value());
    m.FieldByName("ESTADO_CLIENTE").SetValue(c.IsEmpty() ? core::Variant() : c.FieldByName("UF").Value());
    if (EntidadeAtiva(c.IsEmpty() ? 0 : Numero(c.FieldByName("ID_ENTIDADE").Value())) == 0)
        Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    bool habilita = false;
    if (RetornaConfig("CALCULO_FATURAMENTO").AsString() == "METODO_A") {
        habilita = nota_avulsa_campos::TemRelacionamento(cliente, 9);
    } else {
        const std::string ramo = RamoAtividadeEmpresa(EmpresaNota());
        if (ramo == "FRIG" || ramo == "SOAP") {
            habilita = nota_avulsa_campos::TemRelacionamento(cliente, 5);
        } else if (ramo == "AGRI") {
            habilita = true;
        } else {
            for (ui::Control* c : std::initializer_list<ui::Control*>{lblPropriedade, DBEdit13, SpeedButton1, txtPropriedade})
                c->SetVisible(false);
        }
    }
    DBEdit13->SetEnabled(habilita);
    SpeedButton1->SetEnabled(habilita);
}

void TF_Nota_Avulsa_Detalhe::DBEdit11Exit(ui::Component*) {
    db::Query& m = Nota();
    if (!EmEdicao(m)) return;
    const double transportadora = Numero(m.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value());
    db::Query t;
    nota_avulsa_campos::Abre(t,
                             "SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ORVEX_VEN.TRANSPORTADORA"
                             " WHERE SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA",
                             {{"TRANSPORTADORA", core::Variant(transportadora)}});
    nota_avulsa_campos::Descreve(m, "RAZAO_SOCIAL_TRANSPORTADORA",
                                 t.IsEmpty() ? core::Variant() : t.FieldByName("RAZAO_SOCIAL").Value());
    if (transportadora != 0 && EntidadeAtiva(t.IsEmpty() ? 0 : Numero(t.FieldByName("ID_ENTIDADE").Value())) == 0)
        Recusa("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Nota_Avulsa_Detalhe::DBEditPedidoExit(ui::Component*) {
    db::Query& m = Nota();
    if (!EmEdicao(m) || core::text::Trim(m.FieldByName("NUMERO_PEDIDO").AsString()).empty()) return;
    db::Query p;
    nota_avulsa_campos::Abre(p,
                             "SELECT DATA_EMISSAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM ORVEX_VEN.PEDIDO"
                             " WHERE NUMERO_PEDIDO = :NUMERO AND CODIGO_EMPRESA = :EMPRESA"
                             "   AND NVL(SITUACAO, ' ') NOT IN ('F', 'C', 'R')",
                             {{"NUMERO", m.FieldByName("NUMERO_PEDIDO").Value()},
                              {"EMPRESA", core::Variant(EmpresaNota())}});
    if (p.IsEmpty()) {
        ui::MessageDlg("Pedido inexistente!", ui::MsgDlgType::mtError, ui::mbOK);
        if (DBEditPedido->CanFocus()) DBEditPedido->SetFocus();
        return;
    }
    nota_avulsa_campos::Descreve(m, "EMISSAO_PEDIDO", p.FieldByName("DATA_EMISSAO").Value());
    m.FieldByName("SEQUENCIAL_PEDIDO").SetValue(p.FieldByName("SEQUENCIAL_PEDIDO").Value());
    m.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(p.FieldByName("SEQUENCIAL_ROMANEIO").Value());
}

void TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit(ui::Component*) {
    if (core::text::Trim(DBCodigoAtividade->Text()).empty()) return;
    db::Query& m = Nota();
    const core::Variant descricao =
        Consulta("SELECT DESCRICAO FROM ORVEX_MAT.CODIGO_ATIVIDADE WHERE CODIGO_ATIVIDADE = :CODIGO",
                 {{"CODIGO", m.FieldByName("CODIGO_ATIVIDADE_SERVICO").Value()}});
    if (descricao.IsNull() && Consulta("SELECT COUNT(*) FROM ORVEX_MAT.CODIGO_ATIVIDADE WHERE CODIGO_ATIVIDADE = :CODIGO",
                                       {{"CODIGO", m.FieldByName("CODIGO_ATIVIDADE_SERVICO").Value()}})
                                      .AsFloat() == 0)
        Recusa("Código Atividade não cadastrado!", ui::MsgDlgType::mtWarning);
    if (EmEdicao(m)) nota_avulsa_campos::Descreve(m, "DESCRICAO_COD_ATIVIDADE", descricao);
}

void TF_Nota_Avulsa_Detalhe::edtPesagemEnter(ui::Component*) {
    pesagemAnterior = Numero(Nota().FieldByName("ID_PESAGEM").Value());
}

void TF_Nota_Avulsa_Detalhe::edtPesagemExit(ui::Component*) {
    db::Query& m = Nota();
    if (m.FieldByName("ID_PESAGEM").IsNull() || edtPesagem->ReadOnly() ||
        Numero(m.FieldByName("ID_PESAGEM").Value()) == pesagemAnterior)
        return;
    db::Query p;
    nota_avulsa_campos::Abre(p,
                             "SELECT PESO_LIQUIDO, PESO_BRUTO, PLACA, UF, CANCELADO FROM ORVEX_PEC.PESAGEM"
                             " WHERE ID_PESAGEM = :PESAGEM",
                             {{"PESAGEM", m.FieldByName("ID_PESAGEM").Value()}});
    if (p.IsEmpty()) {
        ui::MessageDlg("Pesagem inválida ou não cadastrada no sistema!", ui::MsgDlgType::mtError, ui::mbOK);
        if (edtPesagem->CanFocus()) edtPesagem->SetFocus();
        return;
    }
    if (!EmEdicao(m)) m.Edit();
    if (Numero(p.FieldByName("CANCELADO").Value()) == 1) {
        ui::MessageDlg("ATENÇÃO! Pesagem Balanção informada foi Cancelada.", ui::MsgDlgType::mtError, ui::mbOK);
        for (const char* coluna : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"}) m.FieldByName(coluna).Clear();
        return;
    }
    m.FieldByName("PESO_LIQUIDO").SetValue(p.FieldByName("PESO_LIQUIDO").Value());
    m.FieldByName("PESO_BRUTO").SetValue(p.FieldByName("PESO_BRUTO").Value());
    m.FieldByName("PLACA_VEICULO").SetValue(p.FieldByName("PLACA").Value());
    m.FieldByName("UF_PLACA").SetValue(p.FieldByName("UF").Value());
}

void TF_Nota_Avulsa_Detalhe::DBEdit24Exit(ui::Component*) {
    RateiaDesconto();
    GerarTributacaoNota(1);
    Calcula_Valores();
}

// ---- descriptions beside looked-up codes

void TF_Nota_Avulsa_Detalhe::DescricaoExit(ui::Component* Sender) {
    db::Query& m = Nota();
    struct Descricao {
        ui::DBEdit* campo;
        const char* destino;
        const char* sql;
        bool sempre;  // the port's runs whenever the edit is not empty
    };
    const Descricao descricoes[] = {
        {DBEdit13, "DESCRICAO",
         "SELECT DESCRICAO FROM ORVEX_VEN.V_PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :CODIGO"
         " AND CODIGO_CLIENTE = :CLIENTE",
         false},
        {DBEdit22, "DESCRICAO_INDICE", "SELECT DESCRICAO FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO", false},
        {DBEdit16, "DESCRICAO_CONDICAO_PAGAMENTO",
         "SELECT DESCRICAO FROM ORVEX_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO", false},
        {DBEdit20, "DESCRICAO_ESPECIE_COBRANCA",
         "SELECT DESCRICAO FROM ORVEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :CODIGO", false},
        {DBEditporto, "DESC_PORTO", "SELECT DESCRICAO FROM ORVEX_VEN.PORTO WHERE SEQUENCIAL_PORTO = :CODIGO", true},
    };
    for (const Descricao& d : descricoes) {
        if (d.campo != Sender) continue;
        if (d.sempre ? core::text::Trim(d.campo->Text()).empty() : !EmEdicao(m)) return;
        if (!EmEdicao(m)) m.Edit();
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(d.sql);
        q.ParamByName("CODIGO").SetValue(m.FieldByName(d.campo->DataField()).Value());
        if (db::Param* p = q.GetParams().FindParam("CLIENTE")) p->SetValue(m.FieldByName("CODIGO_CLIENTE").Value());
        q.Open();
        nota_avulsa_campos::Descreve(m, d.destino, q.IsEmpty() ? core::Variant() : q.Fields(0).Value());
        return;
    }
}

// ---- lookups

void TF_Nota_Avulsa_Detalhe::PesquisaClick(ui::Component* Sender) {
    auto* botao = static_cast<ui::SpeedButton*>(Sender);
    if (!botao->Enabled()) return;
    db::Query& m = Nota();
    const std::string empresa = core::text::FloatToStr(EmpresaNota());
    const std::string cliente = core::text::FloatToStr(Numero(m.FieldByName("CODIGO_CLIENTE").Value()));
    struct Pesquisa {
        ui::SpeedButton* botao;
        ui::DBEdit* campo;
        std::string sql;
        int resultado;
        bool porPalavra;
        void (TF_Nota_Avulsa_Detalhe::*saida)(ui::Component*);
    };
    // The company and client codes come from the row's numbers, never from typed text.
    const Pesquisa pesquisas[] = {
        {b_categoria, DBEdit17,
         "SELECT C.DESCRICAO \"Descrição\", C.SEQUENCIAL_CATEGORIA_PEDIDO \"Número\" FROM ORVEX_VEN.CATEGORIA_PEDIDO C"
         " WHERE C.PERMITE_NOTA_AVULSA = 1 AND C.ATIVA = 1 AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR"
         " (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO_EMPRESA E"
         "  WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND E.CODIGO_EMPRESA = " +
             empresa + ")))"
             " ORDER BY C.DESCRICAO",
         2, false, &TF_Nota_Avulsa_Detalhe::DBEdit17Exit},
        {b_cliente, DBEdit1,
         "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CNPJ\""
         "  FROM ORVEX_FIN.CLIENTE C JOIN ORVEX_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE ORDER BY C.RAZAO_SOCIAL",
         2, true, &TF_Nota_Avulsa_Detalhe::DBEdit1Exit},
        {SpeedButton1, DBEdit13,
         "SELECT P.ID_PROPRIEDADE_RURAL \"Código\", P.INSCRICAO \"Inscrição\", P.DESCRICAO \"Nome\", P.ENDERECO \"Endereço\""
         "  FROM ORVEX_VEN.V_PROPRIEDADE_RURAL P WHERE P.CODIGO_CLIENTE = " + cliente,
         1, true, &TF_Nota_Avulsa_Detalhe::DescricaoExit},
        {b_pedido, DBEditPedido,
         "SELECT P.DATA_EMISSAO \"Data Emissão\", P.NUMERO_PEDIDO \"Número\", P.SEQUENCIAL_ROMANEIO \"Romaneio\""
         "  FROM ORVEX_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA = " + empresa +
             " AND P.SEQUENCIAL_ROMANEIO IS NOT NULL AND NVL(P.SITUACAO, ' ') NOT IN ('F', 'C', 'R')"
             " ORDER BY P.DATA_EMISSAO DESC",
         2, false, &TF_Nota_Avulsa_Detalhe::DBEditPedidoExit},
        {b_moeda, DBEdit22, "SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM ORVEX_FIN.INDICE", 2, false,
         &TF_Nota_Avulsa_Detalhe::DescricaoExit},
        {b_condicao, DBEdit16,
         "SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM ORVEX_VEN.CONDICAO_PAGAMENTO", 2,
         false, &TF_Nota_Avulsa_Detalhe::DescricaoExit},
        {b_especie, DBEdit20,
         "SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\","
         "       DECODE(TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', TIPO) \"Tipo\""
         "  FROM ORVEX_FIN.ESPECIE_COBRANCA",
         2, true, &TF_Nota_Avulsa_Detalhe::DescricaoExit},
        {b_transportadora, DBEdit11,
         "SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\""
         "  FROM ORVEX_VEN.TRANSPORTADORA T JOIN ORVEX_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE",
         2, true, &TF_Nota_Avulsa_Detalhe::DBEdit11Exit},
        {btnportoEmbarque, DBEditporto,
         "SELECT SEQUENCIAL_PORTO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_VEN.PORTO", 1, true,
         &TF_Nota_Avulsa_Detalhe::DescricaoExit},
        {B_pesqCodigoAtividade, DBCodigoAtividade,
         "SELECT CODIGO_ATIVIDADE \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.CODIGO_ATIVIDADE", 1, true,
         &TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit},
        {btnPesagem, edtPesagem,
         "SELECT PLACA \"Placa\", UF \"UF\", ID_PESAGEM \"Pesagem\", DATA_CRIACAO \"Data\", OBSERVACAO \"Observação\""
         "  FROM ORVEX_PEC.PESAGEM WHERE CODIGO_EMPRESA = " + empresa +
             " AND NVL(PESO_BRUTO, 0) > 0 AND NVL(CANCELADO, 0) = 0 ORDER BY DATA_CRIACAO DESC, ID_PESAGEM",
         3, false, &TF_Nota_Avulsa_Detalhe::edtPesagemExit},
    };
    for (const Pesquisa& p : pesquisas) {
        if (p.botao != botao) continue;
        if (p.campo->CanFocus()) p.campo->SetFocus();
        const core::Variant escolha = nota_avulsa_campos::Pesquisa(this, p.sql, p.resultado, p.porPalavra);
        if (escolha.IsNull()) return;
        if (!EmEdicao(m)) m.Edit();
        m.FieldByName(p.campo->DataField()).SetValue(escolha);
        (this->*p.saida)(p.campo);
        return;
    }
}

void TF_Nota_Avulsa_Detalhe::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    const std::pair<ui::Component*, ui::SpeedButton*> pares[] = {
        {DBEdit17, b_categoria}, {DBEdit1, b_cliente},          {DBEdit13, SpeedButton1},
        {DBEditPedido, b_pedido}, {DBEdit22, b_moeda},           {DBEdit16, b_condicao},
        {DBEdit20, b_especie},    {DBEdit11, b_transportadora},  {DBEditporto, btnportoEmbarque},
        {DBCodigoAtividade, B_pesqCodigoAtividade},              {edtPesagem, btnPesagem}};
    for (const auto& [campo, botao] : pares)
        if (campo == Sender && botao->Enabled()) botao->Click();
}
