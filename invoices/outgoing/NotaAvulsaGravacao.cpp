// The checks a manual invoice row passes before it is posted, in their order. They run inside
// the editor's save transaction, so a refusal rolls back whatever an earlier check did.
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace nota_avulsa_gravacao {

using Foco = EditorNotaAvulsa::Foco;

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

[[noreturn]] void Recusa(const std::string& mensagem, ui::MsgDlgType tipo = ui::MsgDlgType::mtError) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

bool Nulo(db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return !f || f->IsNull();
}

double Valor(db::DataSet& d, const char* campo) { return Nulo(d, campo) ? 0 : d.FieldByName(campo).AsFloat(); }

std::string Texto(db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f ? f->AsString() : std::string();
}

bool Mudou(db::DataSet& d, const char* campo) {
    const db::Field& f = d.FieldByName(campo);
    return !(f.Value() == f.OldValue());
}

}  // namespace nota_avulsa_gravacao

namespace nag = nota_avulsa_gravacao;

// What one check sees: the list, the row being posted and the list's editor (null when the
// row is saved without one).
struct VerificacaoNotaAvulsa {
    TF_Nota_Avulsa& lista;
    db::DataSet& d;
    EditorNotaAvulsa* editor;
    bool inclusao;

    void Foca(nag::Foco foco) const {
        if (editor) editor->Foca(foco);
    }

    static void DataEmissao(VerificacaoNotaAvulsa& v) {
        if (nag::Nulo(v.d, "DATA_EMISSAO")) nag::Recusa("É necessário informar a Data de Emissão da Nota! Por favor, verifique!");
    }
    static void DataSaida(VerificacaoNotaAvulsa& v) {
        if (nag::Nulo(v.d, "DATA_SAIDA")) nag::Recusa("É necessário informar a Data de Saída da Nota! Por favor, verifique!");
    }
    static void TotalProdutos(VerificacaoNotaAvulsa& v) {
        if (nag::Nulo(v.d, "TOTAL_PRODUTOS")) nag::Recusa("É necessário informar o Total dos Produtos! Por favor, verifique!");
    }
    static void Moeda(VerificacaoNotaAvulsa& v) {
        if (nag::Nulo(v.d, "CODIGO_INDICE")) nag::Recusa("É necessário informar a Moeda! Por favor, verifique!");
    }
    static void SerieProdutorRural(VerificacaoNotaAvulsa& v) {
        if (!v.editor || v.editor->NfeProdutorRural() != 1) return;
        const std::string serie = core::text::Trim(nag::Texto(v.d, "SERIE"));
        if (serie.empty()) return;
        double numero = -1;
        if (core::text::TryStrToFloat(serie, numero) && numero >= 920 && numero <= 969) return;
        ui::MessageDlg("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                       "configuração nos Parametros Comerciais, aba Faturamento!",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        v.Foca(nag::Foco::Serie);
        throw core::Abort();
    }
    static void CupomZero(VerificacaoNotaAvulsa& v) {
        db::Field* cupom = v.d.FindField("NUMERO_CUPOM_FISCAL");
        if (cupom && !cupom->IsNull() && cupom->AsFloat() == 0) cupom->Clear();
    }
    static void NumeroGravado(VerificacaoNotaAvulsa& v) {
        db::Query& q = *v.lista.Q_buscaNumeroAtual;
        q.Close();
        q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(nag::Valor(v.d, "SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        if (!q.IsEmpty()) v.d.FieldByName("NOTA_SAIDA").SetValue(q.FieldByName("NOTA_SAIDA").Value());
        q.Close();
    }
    static void CategoriaAtiva(VerificacaoNotaAvulsa& v) {
        if (!v.inclusao && !nag::Mudou(v.d, "SEQUENCIAL_CATEGORIA_PEDIDO")) return;
        if (CategoriaPedidoAtiva(nag::Valor(v.d, "SEQUENCIAL_CATEGORIA_PEDIDO"))) return;
        v.Foca(nag::Foco::Categoria);
        throw core::Abort();
    }
    static void NotaReferenciada(VerificacaoNotaAvulsa& v) {
        if (!v.editor || !v.editor->PainelReferenciaVisivel()) return;
        if (!core::text::Trim(nag::Texto(v.d, "ID_NOTA_FISCAL_REFERENCIA")).empty()) return;
        ui::MessageDlg("Nota Referencia deve ser informada.", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        v.Foca(nag::Foco::NotaReferenciada);
        throw core::Abort();
    }
    static void CupomFiscal(VerificacaoNotaAvulsa& v) {
        if (!v.editor || !v.editor->PainelCupomVisivel()) return;
        if (core::text::Trim(v.editor->CodigoPdv()).empty()) {
            ui::MessageDlg("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!",
                           ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            v.Foca(nag::Foco::Pdv);
            throw core::Abort();
        }
        if (core::text::Trim(v.editor->NumeroCupom()).empty()) {
            v.Foca(nag::Foco::Cupom);
            throw core::Exception("ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!");
        }
        if (v.editor->DataCupom() == "  /  /    " || core::text::Trim(v.editor->DataCupom()).empty()) {
            ui::MessageDlg("ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!",
                           ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            v.Foca(nag::Foco::DataCupom);
            throw core::Abort();
        }
    }
    static void ClienteBloqueado(VerificacaoNotaAvulsa& v) {
        // the operation the editor copied from the category, else the category's own
        std::string operacao = nag::Texto(v.d, "OPERACAO");
        if (operacao.empty() && !nag::Nulo(v.d, "SEQUENCIAL_CATEGORIA_PEDIDO"))
            operacao = RetornaCampo("ORVEX_VEN.CATEGORIA_PEDIDO", "OPERACAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                                    v.d.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value())
                           .AsString();
        if (operacao != "V") return;
        db::Query& q = *v.lista.Q_VerificaCliente;
        q.Close();
        q.ParamByName("CODIGO_CLIENTE").SetAsFloat(nag::Valor(v.d, "CODIGO_CLIENTE"));
        q.Open();
        const bool bloqueado = !q.IsEmpty() && q.FieldByName("TIPO").AsString() == "B";
        q.Close();
        if (!bloqueado) return;
        ModuleApplication().MessageBox("Não é possível realizar esta operação com um cliente bloqueado.",
                                       "Cliente bloqueado", ui::MB_ICONERROR);
        throw core::Abort();
    }
    static void FinalidadeEmissao(VerificacaoNotaAvulsa& v) {
        db::Field& f = v.d.FieldByName("FINALIDADE_EMISSAO");
        if (v.editor && v.editor->GrupoReferenciaVisivel()) {
            if (f.IsNull() || f.AsString().empty()) f.SetAsString("2");
            return;
        }
        f.SetAsString(v.editor && v.editor->TransferenciaIcms() == 1 ? "3" : "1");
    }
    static void CondicaoPagamento(VerificacaoNotaAvulsa& v) {
        v.d.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
            .SetValue(RetornaCampo("ORVEX_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                   "CODIGO_CONDICAO_PAGAMENTO", "", v.d.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value()));
    }
    static void Pedido(VerificacaoNotaAvulsa& v) {
        const std::string numero = core::text::Trim(nag::Texto(v.d, "NUMERO_PEDIDO"));
        if (numero.empty()) {
            v.d.FieldByName("SEQUENCIAL_PEDIDO").Clear();
            v.d.FieldByName("SEQUENCIAL_ROMANEIO").Clear();
            return;
        }
        auto q = nag::Consulta(
            "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM ORVEX_VEN.PEDIDO"
            " WHERE NUMERO_PEDIDO = :NUMERO_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
        q->ParamByName("NUMERO_PEDIDO").SetAsString(numero);
        q->ParamByName("CODIGO_EMPRESA").SetAsFloat(nag::Valor(v.d, "CODIGO_EMPRESA"));
        q->Open();
        if (q->IsEmpty()) nag::Recusa("Pedido inexistente!");
        v.d.FieldByName("SEQUENCIAL_PEDIDO").SetValue(q->Fields(0).Value());
        v.d.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(q->Fields(1).Value());
    }
    static void UfDaPropriedade(VerificacaoNotaAvulsa& v) {
        // The nature checks read the partner's state stored on the invoice: it follows the
        // client's unless a rural property gives another below.
        db::Field& uf = v.d.FieldByName("UF");
        const db::Field& estado = v.d.FieldByName("ESTADO_CLIENTE");
        if (!estado.IsNull() && (uf.IsNull() || nag::Mudou(v.d, "ESTADO_CLIENTE"))) uf.SetValue(estado.Value());
        const std::string calculo = RetornaConfig("CALCULO_FATURAMENTO").AsString();
        if (calculo != "METODO_C" && calculo != "METODO_F") return;
        if (!v.editor || core::text::Trim(v.editor->PropriedadeRural()).empty()) return;
        auto q = nag::Consulta(
            "SELECT CID.UF FROM ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_VEN.ENTIDADE ENT, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CID"
            " WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND ENT.ID_ENTIDADE (+) = PR.ID_ENTIDADE"
            "   AND CE.CEP (+) = PR.CEP AND CID.ID_CIDADE (+) = CE.CODIGO_CIDADE");
        q->ParamByName("PROPRIEDADE").SetAsString(core::text::Trim(v.editor->PropriedadeRural()));
        q->Open();
        if (!q->IsEmpty()) v.d.FieldByName("UF").SetValue(q->Fields(0).Value());
    }
    static void TitulosRefeitos(VerificacaoNotaAvulsa& v) {
        if (v.inclusao || !nag::Mudou(v.d, "VALOR_TOTAL")) return;
        const double nota = nag::Valor(v.d, "SEQUENCIAL_NOTA_SAIDA");
        auto baixados = nag::Consulta(
            "SELECT 1 FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND DATA_BAIXA IS NOT NULL");
        baixados->ParamByName("NOTA").SetAsFloat(nota);
        baixados->Open();
        if (!baixados->IsEmpty())
            throw core::Exception(
                "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota");
        if (db::Query* titulos = v.editor ? v.editor->Titulos() : nullptr; titulos && titulos->Active()) {
            auto manuais = nag::Consulta(
                "SELECT 1 FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND ORIGEM = 'M'");
            auto automaticas = nag::Consulta(
                "DELETE FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND ORIGEM = 'A'");
            for (titulos->First(); !titulos->Eof(); titulos->Next()) {
                const double titulo = titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
                manuais->Close();
                manuais->ParamByName("TITULO").SetAsFloat(titulo);
                manuais->Open();
                if (!manuais->IsEmpty())
                    throw core::Exception(
                        "A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este "
                        "Título");
                automaticas->ParamByName("TITULO").SetAsFloat(titulo);
                automaticas->ExecSQL();
            }
        }
        auto apaga = nag::Consulta("DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
        apaga->ParamByName("NOTA").SetAsFloat(nota);
        apaga->ExecSQL();
    }
    static void CategoriaPermiteAvulsa(VerificacaoNotaAvulsa& v) {
        if (nag::Nulo(v.d, "SEQUENCIAL_CATEGORIA_PEDIDO")) return;
        const core::Variant permite = RetornaCampo("ORVEX_VEN.CATEGORIA_PEDIDO", "NVL(PERMITE_NOTA_AVULSA, 0)",
                                                   "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                                                   v.d.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
        if (permite.IsNull() || permite.AsFloat() != 1) nag::Recusa("Categoria informada não permite fazer nota avulsa.");
    }
    static void TravaNumeracao(VerificacaoNotaAvulsa& v) {
        if (!v.inclusao) return;
        const bool numeradaPelaBusca =
            v.lista.notaNumeradaPelaBusca_ != 0 && v.lista.notaNumeradaPelaBusca_ == nag::Valor(v.d, "SEQUENCIAL_NOTA_SAIDA");
        if (!(v.lista.utiliza_nfe == 1 && v.lista.tipo_ambiente == 1) && !numeradaPelaBusca) return;
        auto trava = nag::Consulta(
            "BEGIN LOCK TABLE ORVEX_MAT.NOTA_SAIDA IN EXCLUSIVE MODE; LOCK TABLE ORVEX_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE; "
            "END;");
        trava->ExecSQL();
        // Another workstation may have taken the searched number since; under the lock the
        // search sees every committed invoice and no new one can come.
        if (numeradaPelaBusca)
            v.d.FieldByName("NOTA_SAIDA").SetAsFloat(
                ProximoNumeroNotaAvulsa(v.lista.MaiorNumero(v.lista.ultimaBusca_, nag::Valor(v.d, "CODIGO_EMPRESA"))));
    }
    static void CategoriaDaEmpresa(VerificacaoNotaAvulsa& v) {
        auto q = nag::Consulta(
            "SELECT /*PRG# 4488*/ 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO C"
            " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND NVL(C.PERMITE_NOTA_AVULSA, 0) = 1"
            "   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS"
            "        (SELECT 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO_EMPRESA CE"
            "          WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
            "            AND CE.CODIGO_EMPRESA = :EMPRESA)))");
        q->ParamByName("CATEGORIA").SetValue(v.d.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
        q->ParamByName("EMPRESA").SetAsFloat(nag::Valor(v.d, "CODIGO_EMPRESA"));
        q->Open();
        if (q->IsEmpty()) nag::Recusa("Categoria não encontrada ou não permitida para a Empresa da Nota!");
    }
    static void PortoEmbarque(VerificacaoNotaAvulsa& v) {
        if (!v.editor || !v.editor->PainelEmbarqueVisivel()) return;
        if (!nag::Nulo(v.d, "SEQUENCIAL_PORTO") || nag::Texto(v.d, "SITUACAO") == "F") return;
        nag::Recusa("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o "
               "Porto Embarque da aba transportes! Por favor verifique!");
    }
    static void ClienteAtivo(VerificacaoNotaAvulsa& v) {
        if (nag::Valor(v.d, "CODIGO_CLIENTE") == 0) return;
        const core::Variant entidade =
            RetornaCampo("ORVEX_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", "", v.d.FieldByName("CODIGO_CLIENTE").Value());
        if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) != 1)
            nag::Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    }
    static void TransportadoraAtiva(VerificacaoNotaAvulsa& v) {
        if (nag::Valor(v.d, "SEQUENCIAL_TRANSPORTADORA") == 0) return;
        const core::Variant entidade = RetornaCampo("ORVEX_VEN.TRANSPORTADORA", "ID_ENTIDADE", "SEQUENCIAL_TRANSPORTADORA",
                                                    "", v.d.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value());
        if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) != 1)
            nag::Recusa("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
    }
    // A manually numbered invoice is issued: the state travels with the row the save writes.
    static void EmitidaSeManual(VerificacaoNotaAvulsa& v) {
        if (nag::Valor(v.d, "NOTA_MANUAL") == 1) v.d.FieldByName("SITUACAO").SetAsString("I");
    }
};

namespace nota_avulsa_gravacao {

using Verifica = void (*)(VerificacaoNotaAvulsa&);
const Verifica kVerificacoes[] = {
    VerificacaoNotaAvulsa::DataEmissao,        VerificacaoNotaAvulsa::DataSaida,
    VerificacaoNotaAvulsa::TotalProdutos,      VerificacaoNotaAvulsa::Moeda,
    VerificacaoNotaAvulsa::SerieProdutorRural, VerificacaoNotaAvulsa::CupomZero,
    VerificacaoNotaAvulsa::NumeroGravado,      VerificacaoNotaAvulsa::CategoriaAtiva,
    VerificacaoNotaAvulsa::NotaReferenciada,   VerificacaoNotaAvulsa::CupomFiscal,
    VerificacaoNotaAvulsa::ClienteBloqueado,   VerificacaoNotaAvulsa::FinalidadeEmissao,
    VerificacaoNotaAvulsa::CondicaoPagamento,  VerificacaoNotaAvulsa::Pedido,
    VerificacaoNotaAvulsa::UfDaPropriedade,    VerificacaoNotaAvulsa::TitulosRefeitos,
    VerificacaoNotaAvulsa::CategoriaPermiteAvulsa, VerificacaoNotaAvulsa::TravaNumeracao,
    VerificacaoNotaAvulsa::CategoriaDaEmpresa, VerificacaoNotaAvulsa::PortoEmbarque,
    VerificacaoNotaAvulsa::ClienteAtivo,       VerificacaoNotaAvulsa::TransportadoraAtiva,
    VerificacaoNotaAvulsa::EmitidaSeManual};

}  // namespace nota_avulsa_gravacao

void TF_Nota_Avulsa::Q_Nota_SaidaBeforePost(db::DataSet& DataSet) {
    VerificacaoNotaAvulsa v{*this, DataSet, editor.get(), DataSet.State() == db::DataSetState::Insert};
    for (nag::Verifica verifica : nag::kVerificacoes) verifica(v);
}
