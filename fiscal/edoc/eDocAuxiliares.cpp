// The manager's small operations: the carriers' e-mail of the notes in their loading lists, the
// romaneio grid's export and the checks and lookups the other steps ask.
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_auxiliares {

constexpr int kChaveTransportadora = 15;

core::Variant ValorDe(const std::string& sql, const std::vector<std::pair<const char*, core::Variant>>& parametros) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

// Every note of every loading list that holds one of the notes under the key, whose carrier is
// told by e-mail; newest list first, its notes by invoice number.
const char* const kTransportadora =
    "SELECT R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, S.SEQUENCIAL_PEDIDO, S.NOTA_SAIDA,"
    " N.DATA_EMISSAO, N.CHAVE_ACESSO, N.PESO_BRUTO, N.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL, T.ID_ENTIDADE,"
    " N.ID_NOTA_FISCAL, N.CODIGO_EMPRESA"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.ROMANEIO R, ORVEX_VEN.TRANSPORTADORA T"
    " WHERE S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"
    " AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA AND T.ENVIAR_EMAIL_TRANSPORTADORA = 1"
    " AND R.SEQUENCIAL_ROMANEIO IN (SELECT S2.SEQUENCIAL_ROMANEIO FROM ORVEX.CLAUSULA_IN C, ORVEX_NFE.NOTA_FISCAL N2,"
    " ORVEX_MAT.NOTA_SAIDA S2 WHERE C.CHAVE = 15 AND N2.ID_NOTA_FISCAL = C.NUMERO"
    " AND S2.SEQUENCIAL_NOTA_SAIDA = N2.SEQUENCIAL_NOTA_SAIDA)"
    " ORDER BY R.SEQUENCIAL_ROMANEIO DESC, S.NOTA_SAIDA, N.ID_NOTA_FISCAL";
const char* const kAutoTexto =
    "SELECT ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM FROM ORVEX.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO";
const char* const kDadosEmailTransp =
    "SELECT P.MAIL_FATURAMENTO_SAIDA REMETENTE, M.EMAIL DESTINATARIO, E.RAZAO_SOCIAL"
    " FROM ORVEX_VEN.ENTIDADE_EMAIL M, ORVEX_VEN.PARAMETROS P, ORVEX_FIS.EMPRESA E"
    " WHERE M.ID_ENTIDADE = :ID_ENTIDADE AND P.CODIGO_EMPRESA (+) = :CODIGO_EMPRESA"
    " AND E.CODIGO_EMPRESA (+) = :CODIGO_EMPRESA AND TRIM(M.EMAIL) IS NOT NULL ORDER BY M.ID_ENTIDADE_EMAIL";
const char* const kEmpresa = "SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
const char* const kNotificacao =
    "INSERT INTO ORVEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
    " REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
    " VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), USER, 'E', :REMETENTE, :DESTINATARIO,"
    " :ASSUNTO, :MENSAGEM, 0, 'ORVEX_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)";

// The text with every marker replaced, whatever its case.
std::string TrocaMarcador(const std::string& texto, const std::string& marcador, const std::string& valor) {
    const std::string alvo = core::text::UpperCase(marcador);
    std::string r;
    size_t inicio = 0;
    for (;;) {
        const size_t p = core::text::UpperCase(texto.substr(inicio)).find(alvo);
        if (p == std::string::npos) break;
        r += texto.substr(inicio, p) + valor;
        inicio += p + marcador.size();
    }
    return r + texto.substr(inicio);
}

// One message to a carrier: the notes of one loading list, at most ten of them.
struct GrupoTransportadora {
    std::string romaneio, transportadora, placa;
    core::Variant idAutoTexto, idEntidade, codigoEmpresa, idNota;
    std::string lista;
};

class EmailTransportadora {
public:
    explicit EmailTransportadora(TF_eDoc& janela) : janela_(janela) {}

    void enviar(db::DataSet& notas) {
        if (!selecionar(notas)) return;
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(kTransportadora);
        q.Open();
        if (q.IsEmpty()) return;
        janela_.exibirLog("Enviando e-mail para Transportadora ...", TCorLogEDoc::Preto);
        GrupoTransportadora grupo;
        int linhas = 0;
        for (q.First(); !q.Eof();) {
            if (linhas == 0) grupo = iniciar(q);
            grupo.lista += linhaNota(q);
            ++linhas;
            q.Next();
            const bool mesmoRomaneio = !q.Eof() && q.FieldByName("SEQUENCIAL_ROMANEIO").AsString() == grupo.romaneio;
            if (mesmoRomaneio && linhas < 10) continue;
            if (mesmoRomaneio) grupo.lista += "CONTINUE...";
            fechar(grupo);
            linhas = 0;
        }
        janela_.exibirLog("Envio de email para Transportadora finalizado.", TCorLogEDoc::Preto);
    }

private:
    // The authorised notes of the selection under the key; false when there is none.
    static bool selecionar(db::DataSet& notas) {
        LimpaClausulaIn(kChaveTransportadora);
        bool algum = false;
        for (notas.First(); !notas.Eof(); notas.Next()) {
            if (notas.FieldByName("SITUACAO").AsString() != "A") continue;
            InsereClausulaIn(kChaveTransportadora, core::Variant(notas.FieldByName("ID_NOTA_FISCAL").AsFloat()));
            algum = true;
        }
        return algum;
    }

    // A group takes its company and its note from its own first note.
    static GrupoTransportadora iniciar(db::Query& q) {
        GrupoTransportadora g;
        g.romaneio = q.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
        g.transportadora = q.FieldByName("RAZAO_SOCIAL").AsString();
        g.placa = q.FieldByName("PLACA_VEICULO").AsString();
        g.idAutoTexto = q.FieldByName("ID_AUTO_TEXTO").Value();
        g.idEntidade = q.FieldByName("ID_ENTIDADE").Value();
        g.codigoEmpresa = q.FieldByName("CODIGO_EMPRESA").Value();
        g.idNota = q.FieldByName("ID_NOTA_FISCAL").Value();
        return g;
    }

    static std::string linhaNota(db::Query& q) {
        const std::string fim = "\r\n";
        const db::Field& data = q.FieldByName("DATA_EMISSAO");
        return "     Pedido: " + q.FieldByName("SEQUENCIAL_PEDIDO").AsString() + fim + "     Nota: " +
               q.FieldByName("NOTA_SAIDA").AsString() + fim + "     Data: " +
               (data.IsNull() ? std::string() : core::text::FormatDateTime("dd/mm/yyyy", data.AsDateTime())) + fim +
               "     Chave de Acesso: " + q.FieldByName("CHAVE_ACESSO").AsString() + fim + "     Peso Bruto: " +
               q.FieldByName("PESO_BRUTO").AsString() + " Kg " + fim + "     Valor Total: R$ " +
               q.FieldByName("VALOR_TOTAL").AsString() + fim + fim;
    }

    void fechar(const GrupoTransportadora& g) {
        db::Query texto;
        texto.SetDatabaseName("Data_Base");
        texto.SQL().SetText(kAutoTexto);
        texto.ParamByName("ID_AUTO_TEXTO").SetValue(g.idAutoTexto);
        texto.Open();
        if (texto.IsEmpty()) {
            janela_.exibirLog("Texto de E-mail da Transportadora (" + g.transportadora + ") não configurado!",
                              TCorLogEDoc::Vermelho);
            return;
        }
        db::Query emails;
        emails.SetDatabaseName("Data_Base");
        emails.SQL().SetText(kDadosEmailTransp);
        emails.ParamByName("ID_ENTIDADE").SetValue(g.idEntidade);
        emails.ParamByName("CODIGO_EMPRESA").SetValue(g.codigoEmpresa);
        emails.Open();
        if (emails.IsEmpty()) {
            janela_.exibirLog("Nenhum e-mail da Transportadora (" + g.transportadora + ") configurado!",
                              TCorLogEDoc::Vermelho);
            return;
        }
        const std::string empresa =
            ValorDe(kEmpresa, {{"CODIGO_EMPRESA", g.codigoEmpresa}}).AsString();
        const auto preenche = [&](std::string t) {
            t = TrocaMarcador(t, "<placa_veiculo>", g.placa);
            t = TrocaMarcador(t, "<sequencial_romaneio>", g.romaneio);
            t = TrocaMarcador(t, "<razao_social_empresa>", empresa);
            return TrocaMarcador(t, "<razao_social_transportadora>", g.transportadora);
        };
        const std::string assunto = preenche(texto.FieldByName("ASSUNTO").AsString());
        const std::string mensagem = TrocaMarcador(preenche(texto.FieldByName("MENSAGEM").AsString()),
                                                   "<lista_dados_notas>", g.lista);
        bool enviado = false;
        for (emails.First(); !emails.Eof(); emails.Next())
            enviado = notificar(g, texto.FieldByName("ID_PROCESSO_NOTIFICACAO").Value(),
                                emails.FieldByName("REMETENTE").AsString(),
                                emails.FieldByName("DESTINATARIO").AsString(), assunto, mensagem) ||
                      enviado;
        if (enviado)
            janela_.exibirLog("E-mail do Romaneio (" + g.romaneio + ") enviado para Transportadora (" +
                                  g.transportadora + ").",
                              TCorLogEDoc::Preto);
    }

    // One queued e-mail, committed by itself; false (after its line) when it could not be written.
    bool notificar(const GrupoTransportadora& g, const core::Variant& processo, const std::string& remetente,
                   const std::string& destinatario, const std::string& assunto, const std::string& mensagem) {
        try {
            db::Query q;
            q.SetDatabaseName("Data_Base");
            q.SQL().SetText(kNotificacao);
            q.ParamByName("ID_NOTIFICACAO").SetValue(core::Variant(ProximaSequencia("ORVEX.SQ_NOTIFICACAO")));
            q.ParamByName("ID_PROCESSO_NOTIFICACAO").SetValue(processo);
            q.ParamByName("REMETENTE").SetValue(remetente.empty() ? core::Variant() : core::Variant(remetente));
            q.ParamByName("DESTINATARIO").SetValue(core::Variant(destinatario));
            q.ParamByName("ASSUNTO").SetValue(core::Variant(assunto));
            q.ParamByName("MENSAGEM").SetValue(core::Variant(mensagem));
            q.ParamByName("CHAVE").SetValue(core::Variant(g.idNota.AsString()));
            q.ParamByName("CODIGO_EMPRESA").SetValue(g.codigoEmpresa);
            q.ExecSQL();
            return true;
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception&) {
            janela_.exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário",
                              TCorLogEDoc::Vermelho);
            return false;
        }
    }

    TF_eDoc& janela_;
};

}  // namespace edoc_auxiliares

void TF_eDoc::EnviarEmailTransportadora(db::DataSet* notas) {
    if (notas) edoc_auxiliares::EmailTransportadora(*this).enviar(*notas);
}

// ---- checks and lookups

void TF_eDoc::btnExportaRomaneioExcelClick(ui::Component*) {
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) ExportaGrid(*cxGridRomaneio);
}

bool TF_eDoc::VerificaBO(int id_nota_fiscal) {
    return !edoc_auxiliares::ValorDe(
                "SELECT MAX(1) FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B"
                " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                " AND B.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO",
                {{"ID_NOTA_FISCAL", core::Variant(static_cast<long long>(id_nota_fiscal))}})
                .IsNull();
}

bool TF_eDoc::titulosReceberBaixados() {
    return edoc_auxiliares::ValorDe(
               "SELECT MAX(1) FROM ORVEX.CLAUSULA_IN C, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
               " ORVEX_FIN.TITULO_RECEBER T WHERE C.CHAVE = :CHAVE AND R.SEQUENCIAL_NOTA_SAIDA = C.NUMERO"
               " AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL",
               {{"CHAVE", core::Variant(9LL)}})
        .IsNull();
}

bool TF_eDoc::empresaModeloMDFe(double id_mdfe, double& codigo_empresa, std::string& modelo) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT CODIGO_EMPRESA, NVL(MODELO_CODIGO_DOCUMENTO, '58') MODELO FROM ORVEX_FIS.MDFE WHERE ID_MDFE = :ID_MDFE");
    q.ParamByName("ID_MDFE").SetValue(core::Variant(id_mdfe));
    q.Open();
    if (q.IsEmpty()) return false;
    codigo_empresa = q.FieldByName("CODIGO_EMPRESA").AsFloat();
    modelo = q.FieldByName("MODELO").AsString();
    return true;
}

std::string TF_eDoc::cnpjIntermediadorNFe(double id_nota_fiscal) {
    return edoc::lerDadosPagamentoNota(static_cast<int>(id_nota_fiscal)).cnpjIntermediador;
}

namespace edoc_auxiliares {

core::DateTime Data2021() { return core::DateTime::FromDate(2021, 1, 1); }

}  // namespace edoc_auxiliares

core::DateTime TF_eDoc::dataVigenciaNotaTecnica(const std::string& codigo, const std::string& versao, double id_mdfe) {
    double empresa = 0;
    std::string modelo;
    if (!empresaModeloMDFe(id_mdfe, empresa, modelo)) return edoc_auxiliares::Data2021();
    const core::Variant data = edoc_auxiliares::ValorDe(
        "SELECT ORVEX_PDV.DATAVIGENCIANOTATECNICA(:EMPRESA, :MODELO, :AMBIENTE, :NOTA, :VERSAO) FROM DUAL",
        {{"EMPRESA", core::Variant(empresa)},
         {"MODELO", core::Variant(modelo)},
         {"AMBIENTE", core::Variant(edoc::letraAmbiente(lblAmbiente->Caption()) == "H" ? 2LL : 1LL)},
         {"NOTA", core::Variant(codigo)},
         {"VERSAO", core::Variant(versao)}});
    return data.IsNull() ? core::DateTime() : data.AsDateTime();
}

bool TF_eDoc::notaTecnicaVigente(const std::string& codigo, const std::string& versao, double id_mdfe) {
    const core::DateTime data = dataVigenciaNotaTecnica(codigo, versao, id_mdfe);
    return data.Value() > edoc_auxiliares::Data2021().Value() && data.Value() <= DataServidor().Value();
}

bool TF_eDoc::notaTecnica2021001Vigente(double id_mdfe) { return notaTecnicaVigente("2021.001", "1.01", id_mdfe); }

void TF_eDoc::identificacaoPerfilCategoria(double id_nota_fiscal, std::string& perfil) {
    perfil = edoc::lerDadosPagamentoNota(static_cast<int>(id_nota_fiscal)).perfil;
}

void TF_eDoc::identificacaoPerfilCategoriaPDV(double categoria, std::string& perfil) {
    perfil = edoc_auxiliares::ValorDe("SELECT IDENTIFICACAO_PERFIL FROM ORVEX_PDV.CATEGORIA_PEDIDO"
                                      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
                                      {{"CATEGORIA", core::Variant(categoria)}})
                 .AsString();
}

std::string TF_eDoc::buscarDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                                   const std::string& ambiente, const std::string& versao,
                                                   double empresa) {
    return edoc::buscarDataVigenciaNotaTecnica(codigo, modelo, ambiente, versao, static_cast<int>(empresa)).data;
}

std::string TF_eDoc::buscarDataVigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo,
                                                      const std::string& ambiente, const std::string& versao,
                                                      double empresa) {
    return edoc::buscarDataVigenciaNotaTecnica(codigo, modelo, ambiente, versao, static_cast<int>(empresa),
                                               ConexaoPDV().DatabaseName())
        .data;
}

namespace edoc_auxiliares {

// The party that takes the CT-e's service, with each of its billing ('FA') addresses.
const char* const kEnvEmail =
    "SELECT DECODE(C.TOMADOR_PAPEL, 4, 'Tomador', 0, 'Remetente', 3, 'Destinatario', 2, 'Recebedor', 1, 'Expedidor')"
    " ENTIDADE, E.ID_ENTIDADE, E.NOME, M.EMAIL"
    " FROM ORVEX_FIS.CTE C, ORVEX_VEN.ENTIDADE E, ORVEX_VEN.ENTIDADE_EMAIL M"
    " WHERE C.ID_CTE = :ID_CTE AND E.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 4, C.ID_ENTIDADE_TOMADOR,"
    " 0, C.ID_ENTIDADE_REMETENTE, 3, C.ID_ENTIDADE_DESTINATARIO, 2, C.ID_ENTIDADE_RECEBEDOR, 1, C.ID_ENTIDADE_EXPEDIDOR)"
    " AND M.ID_ENTIDADE (+) = E.ID_ENTIDADE AND M.TIPO_MAIL (+) = 'FA' ORDER BY M.ID_ENTIDADE_EMAIL";

}  // namespace edoc_auxiliares

void TF_eDoc::adicionarEmailDestinatarioCTe(double id_cte, std::vector<std::string>& lista) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(edoc_auxiliares::kEnvEmail);
    q.ParamByName("ID_CTE").SetValue(core::Variant(id_cte));
    q.Open();
    std::string emails;
    for (; !q.Eof(); q.Next()) {
        const std::string email = core::text::Trim(q.FieldByName("EMAIL").AsString());
        if (!email.empty()) {
            emails += (emails.empty() ? "" : ",") + email;
            continue;
        }
        const std::string entidade = q.FieldByName("ENTIDADE").AsString();
        exibirLog("Email não enviado ao " + entidade, TCorLogEDoc::Vermelho);
        exibirLog("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"", TCorLogEDoc::Vermelho);
        exibirLog(entidade + ": " + q.FieldByName("ID_ENTIDADE").AsString() + " - " + q.FieldByName("NOME").AsString(),
                  TCorLogEDoc::Vermelho);
    }
    lista.push_back("emaildestinatario=" + emails);
}
