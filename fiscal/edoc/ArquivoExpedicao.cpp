#include "fiscal/edoc/ArquivoExpedicao.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <nlohmann/json.hpp>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace expedicao {

namespace arquivo_expedicao {

namespace tx = core::text;

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

bool Comeca(const std::string& s, const std::string& prefixo) { return s.rfind(prefixo, 0) == 0; }
bool TextoFixo(const std::string& nome) { return Comeca(nome, "Texto Fixo"); }
bool Flutuante(const db::Field& f) { return f.DataType() == db::FieldType::Float; }

// A text that reads as a date in the clerk's format; a bare number is no date.
bool LeData(const std::string& s, core::DateTime& d) {
    return s.find('/') != std::string::npos && tx::TryStrToDate(s, d);
}

// A fault while a column is written, with the column's label.
class ErroDeColuna : public std::runtime_error {
public:
    ErroDeColuna(std::string r, const std::string& mensagem) : std::runtime_error(mensagem), rotulo(std::move(r)) {}
    std::string rotulo;
};

template <class Valor>
auto NaColuna(const ColunaLayout& c, Valor valor) {
    try {
        return valor();
    } catch (const ErroDeColuna&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroDeColuna(c.rotulo, e.what());
    }
}

void Vermelho(const Ambiente& amb, const std::string& texto) {
    if (amb.LogVermelho) amb.LogVermelho(texto);
    if (amb.controlaExibicaoMSG) *amb.controlaExibicaoMSG = 0;
}

std::string ValorJson(const ColunaLayout& c) {
    std::string v = TextoFixo(c.nome) ? c.formato : c.campo->AsString();
    core::DateTime d;
    if (!c.formato.empty() && LeData(v, d)) v = tx::FormatDateTime(c.formato, d);
    return v;
}

// A whole number is written without a decimal part, as the reader of the file expects 2, not 2.0.
nlohmann::ordered_json NumeroJson(const db::Field& f) {
    if (f.IsNull()) return nlohmann::ordered_json();
    const double v = f.AsFloat();
    if (std::trunc(v) == v && std::fabs(v) < 9e15) return nlohmann::ordered_json(static_cast<int64_t>(v));
    return nlohmann::ordered_json(v);
}

std::string LinhaTexto(const std::vector<std::string>& valores, const std::string& separador) {
    std::string linha;
    for (size_t i = 0; i < valores.size(); ++i) linha += (i ? separador : "") + valores[i];
    return linha;
}

std::vector<std::string> Nomes(const std::vector<ColunaLayout>& colunas) {
    std::vector<std::string> n;
    for (const auto& c : colunas) n.push_back(c.nome);
    return n;
}

std::vector<std::string> Valores(const std::vector<ColunaLayout>& colunas) {
    std::vector<std::string> v;
    for (const auto& c : colunas) v.push_back(NaColuna(c, [&] { return ValorColunaTexto(c); }));
    return v;
}

}  // namespace arquivo_expedicao

// The view's columns: a layout may name only these, and nothing it names reaches SQL.
std::vector<ColunaLayout> ColunasLayout(db::DataSet& campos, db::DataSet& dados, double idLayout, std::string& rotulo) {
    using namespace arquivo_expedicao;
    std::vector<ColunaLayout> colunas;
    int posicao = 0;
    for (campos.First(); !campos.Eof(); campos.Next()) {
        ++posicao;
        ColunaLayout c;
        const std::string campo = tx::Trim(campos.FieldByName("CAMPO").AsString());
        const bool catalogado = !campos.FieldByName("DESCRICAO").IsNull();
        c.nome = catalogado ? campos.FieldByName("DESCRICAO").AsString() : campo;
        c.rotulo = rotulo = std::to_string(posicao) + " - " + c.nome;
        for (int i = 0; i < dados.FieldCount() && catalogado && !c.campo; ++i)
            if (tx::SameText(dados.Fields(i).FieldName(), campo)) c.campo = &dados.Fields(i);
        if (!c.campo) throw core::Exception("O campo " + campo + " não existe nos dados da Expedição.");
        c.formato = formatoCampoLayout(idLayout, posicao);
        colunas.push_back(c);
    }
    return colunas;
}

namespace arquivo_expedicao {

// The entity's addresses for invoices ('FA').
std::unique_ptr<db::Query> EmailsFA(double idEntidade) {
    auto q = Consulta(
        "SELECT EMAIL FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'"
        " ORDER BY ID_ENTIDADE_EMAIL");
    q->ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade);
    q->Open();
    return q;
}

}  // namespace arquivo_expedicao

using namespace arquivo_expedicao;

std::string formatarNumeroLayout(const std::string& formato, double valor) {
    const std::string mascara = tx::StringReplaceAll(tx::StringReplaceAll(formato, ",", "."), "FM", "");
    auto q = Consulta("SELECT TRIM(LPAD(TO_CHAR(:VALOR, 'FM' || :MASCARA), LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL");
    q->ParamByName("VALOR").SetAsFloat(valor);
    q->ParamByName("MASCARA").SetAsString(mascara);
    q->Open();
    const std::string r = q->Fields(0).AsString();
    return formato.find(',') != std::string::npos ? tx::StringReplaceAll(r, ".", ",") : r;
}

std::string formatarDataHoraLayout(const std::string& valor, const std::string& formato) {
    auto q = Consulta("SELECT TO_CHAR(TO_DATE(:VALOR, 'DD/MM/YYYY HH24:MI:SS'), :MASCARA) FROM DUAL");
    q->ParamByName("VALOR").SetAsString(valor);
    q->ParamByName("MASCARA").SetAsString(tx::StringReplaceAll(formato, ",", "."));
    q->Open();
    return q->Fields(0).AsString();
}

std::string preencherTextoLayout(const std::string& formato, const std::string& valor) {
    return tx::PadRight(valor, tx::Length(formato));
}

std::string AplicaMascaraTexto(const std::string& mascara, const std::string& valor) {
    static const std::string lugares = "09#LlAaCc";
    std::string r;
    size_t i = 0;
    for (char m : mascara) {
        if (lugares.find(m) != std::string::npos) {
            if (i < valor.size()) r += valor[i++];
            else r += ' ';
        } else {
            r += m;
            if (i < valor.size() && valor[i] == m) ++i;
        }
    }
    return r;
}

std::string ArquivoJson(db::DataSet& dados, const std::vector<ColunaLayout>& colunas) {
    nlohmann::ordered_json linhas = nlohmann::ordered_json::array();
    for (dados.First(); !dados.Eof(); dados.Next()) {
        nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
        for (const auto& c : colunas) {
            objeto[c.nome] = NaColuna(c, [&] {
                return Flutuante(*c.campo) ? NumeroJson(*c.campo) : nlohmann::ordered_json(ValorJson(c));
            });
        }
        linhas.push_back(std::move(objeto));
    }
    return linhas.dump();
}

void EscreveCsv(db::DataSet& dados, const std::vector<ColunaLayout>& colunas, std::ostream& saida) {
    saida << tx::ToAnsi(LinhaTexto(Nomes(colunas), ";")) << "\r\n";
    for (dados.First(); !dados.Eof(); dados.Next()) saida << tx::ToAnsi(LinhaTexto(Valores(colunas), ";")) << "\r\n";
}

void gerarArquivoLayoutTexto(db::DataSet& dados, char formato, double idLayout, const std::string& arquivo) {
    db::Query campos;
    AbreCamposLayout(campos, idLayout);
    std::string rotulo;
    const std::vector<ColunaLayout> colunas = ColunasLayout(campos, dados, idLayout, rotulo);
    std::ofstream saida(arquivo, std::ios::binary);
    if (!saida) throw core::Exception("Não foi possível criar o arquivo " + arquivo);
    dados.First();
    gerarArquivoLayoutExpedicao(dados, colunas, std::string(1, formato), saida, rotulo);
}

std::string obterFormatoLayoutExpedicao(double idLayout) {
    auto q = Consulta("SELECT FORMATO FROM ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT");
    q->ParamByName("ID_LAYOUT").SetAsFloat(idLayout);
    q->Open();
    return q->IsEmpty() ? "" : tx::Trim(q->Fields(0).AsString());
}

// A field the catalogue lacks comes with no description, so that the file refuses it.
const char* SqlLayoutArquivoCampos() {
    return "SELECT A.CAMPO, D.DESCRICAO, A.FORMATO, A.ORDEM"
           "  FROM ORVEX_VEN.V_ARQUIVO_EXPEDICAO A, ORVEX_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"
           " WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT_ARQUIVO_EXP_REC AND D.CAMPO (+) = A.CAMPO"
           " ORDER BY A.ORDEM";
}

void AbreCamposLayout(db::DataSet& campos, double idLayout) {
    auto& q = dynamic_cast<db::Query&>(campos);
    q.Close();
    if (q.SQL().Text().empty()) {
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(SqlLayoutArquivoCampos());
    }
    q.ParamByName("ID_LAYOUT_ARQUIVO_EXP_REC").SetAsFloat(idLayout);
    q.Open();
}

void gerarArquivoExpedicao(const Ambiente& amb, db::DataSet& campos, const std::string& numeroNota, int empresa,
                           const std::string& /*nomeDestinatario*/, double idLayout, double idNota, double idEntidade) {
    std::string rotulo, arquivo;
    try {
        auto email = EmailsFA(idEntidade);
        auto dados = Consulta("SELECT * FROM ORVEX_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
        dados->ParamByName("ID_NOTA_FISCAL").SetAsFloat(idNota);
        dados->Open();
        const std::vector<ColunaLayout> colunas = ColunasLayout(campos, *dados, idLayout, rotulo);
        if (dados->IsEmpty()) {
            Vermelho(amb, "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora "
                          "para envio do Arquivo por E-mail!");
            return;
        }
        if (amb.controlaExibicaoMSG) *amb.controlaExibicaoMSG = 1;
        const std::string letra = obterFormatoLayoutExpedicao(idLayout);
        const std::string extensao = letra == "J" ? ".json" : letra == "E" ? ".csv" : ".txt";
        arquivo = amb.DiretorioTemp + "EXPEDICAO_NF" + numeroNota + extensao;
        std::filesystem::remove(arquivo);
        {
            std::ofstream saida(arquivo, std::ios::binary);
            if (!saida) throw core::Exception("Não foi possível criar o arquivo " + arquivo);
            if (letra == "J") saida << ArquivoJson(*dados, colunas);
            else if (letra == "E") EscreveCsv(*dados, colunas, saida);
            else if (letra == "T" || letra == "P" || letra == "F") {
                dados->First();
                gerarArquivoLayoutExpedicao(*dados, colunas, letra, saida, rotulo);
            }
            else throw core::Exception("Formato " + letra + " desconhecido.");
        }
        if (email->IsEmpty())
            Vermelho(amb, "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do "
                          "documento " + numeroNota + "!");
        for (email->First(); !email->Eof(); email->Next())
            enviarEmailArquivoExpedicao(amb, arquivo, email->Fields(0).AsString(), empresa, numeroNota, idNota);
        std::filesystem::remove(arquivo);
    } catch (const std::exception& e) {
        if (const auto* coluna = dynamic_cast<const ErroDeColuna*>(&e)) rotulo = coluna->rotulo;
        if (!arquivo.empty()) {
            std::error_code ignorado;
            std::filesystem::remove(arquivo, ignorado);
        }
        Vermelho(amb, "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado "
                      "possui o campo " + rotulo + " com problema de formato." +
                          " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + e.what());
    }
}

namespace arquivo_expedicao {

// The notification process of the expedition e-mails, which gives their sender.
constexpr int kProcessoExpedicao = 7;

// Every "<NUMERO_PEDIDO>" of the text, in any case, replaced by the order's number.
std::string ComNumeroPedido(const std::string& texto, const std::string& numeroPedido) {
    static const std::string marca = "<NUMERO_PEDIDO>";
    auto igual = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    };
    std::string saida;
    size_t i = 0;
    while (i < texto.size()) {
        if (texto.size() - i >= marca.size() && std::equal(marca.begin(), marca.end(), texto.begin() + i, igual)) {
            saida += numeroPedido;
            i += marca.size();
        } else {
            saida += texto[i++];
        }
    }
    return saida;
}

// The company's expedition auto-text: its id (null when the parameters name none), texts and the
// expedition process's sender.
std::unique_ptr<db::Query> AutoTextoExpedicao(int empresa) {
    auto q = Consulta("SELECT A.ID_AUTO_TEXTO, A.MENSAGEM, A.ASSUNTO, PN.REMETENTE_DEFAULT"
                      " FROM ORVEX_VEN.PARAMETROS P, ORVEX.AUTO_TEXTO A, ORVEX.PROCESSO_NOTIFICACAO PN"
                      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND A.ID_AUTO_TEXTO (+) = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"
                      " AND PN.ID_PROCESSO_NOTIFICACAO (+) = " +
                      std::to_string(kProcessoExpedicao));
    q->ParamByName("EMPRESA").SetAsInteger(empresa);
    q->Open();
    return q;
}

bool TemAutoTextoExpedicao(int empresa) {
    auto q = AutoTextoExpedicao(empresa);
    return !q->IsEmpty() && !q->FieldByName("ID_AUTO_TEXTO").IsNull();
}

core::Blob Conteudo(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    if (!in) throw core::Exception("Não foi possível ler o arquivo " + arquivo);
    return core::Blob((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace arquivo_expedicao

bool enviarEmailArquivoExpedicao(const Ambiente& amb, const std::string& arquivo, const std::string& destinatario,
                                 int empresa, const std::string& /*numeroNota*/, double idNota) {
    using namespace arquivo_expedicao;
    auto texto = AutoTextoExpedicao(empresa);
    // a parameters row that names no auto-text has no message to send either
    if (texto->IsEmpty() || texto->FieldByName("ID_AUTO_TEXTO").IsNull()) {
        Vermelho(amb, "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                      "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
        return false;
    }
    const std::string pedido = amb.NumeroPedido ? amb.NumeroPedido() : std::string();
    const std::string mensagem = ComNumeroPedido(texto->FieldByName("MENSAGEM").AsString(), pedido);
    const std::string assunto = ComNumeroPedido(texto->FieldByName("ASSUNTO").AsString(), pedido);
    const std::string remetente = texto->FieldByName("REMETENTE_DEFAULT").AsString();
    db::Database& base = texto->GetDatabase();
    const bool propria = !base.InTransaction();
    try {
        // the notification and its attachment are kept together or not at all
        if (propria) base.StartTransaction();
        auto id = Consulta("SELECT ORVEX.SQ_NOTIFICACAO.NEXTVAL FROM DUAL");
        id->Open();
        const double notificacao = id->Fields(0).AsFloat();
        auto n = Consulta(
            "INSERT INTO ORVEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
            " REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES (:ID, " +
            std::to_string(kProcessoExpedicao) +
            ", SYSDATE, TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ORVEX_NFE.NOTA_FISCAL',"
            " :CHAVE, :EMPRESA)");
        n->ParamByName("ID").SetAsFloat(notificacao);
        n->ParamByName("REMETENTE").SetAsString(remetente);
        n->ParamByName("DESTINATARIO").SetAsString(destinatario);
        n->ParamByName("ASSUNTO").SetAsString(assunto);
        n->ParamByName("MENSAGEM").SetAsString(mensagem);
        n->ParamByName("CHAVE").SetAsString(core::text::FloatToStr(idNota));
        n->ParamByName("EMPRESA").SetAsInteger(empresa);
        n->ExecSQL();
        auto anexo = Consulta("INSERT INTO ORVEX.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"
                              " VALUES (ORVEX.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID, :ANEXO, :NOME)");
        anexo->ParamByName("ID").SetAsFloat(notificacao);
        anexo->ParamByName("ANEXO").SetAsBlob(Conteudo(arquivo));
        anexo->ParamByName("NOME").SetAsString(std::filesystem::path(arquivo).filename().string());
        anexo->ExecSQL();
        if (propria) base.Commit();
        return true;
    } catch (const core::Abort&) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    } catch (const std::exception& e) {
        if (propria && base.InTransaction()) base.Rollback();
        Vermelho(amb, std::string("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") +
                          e.what());
        return false;
    }
}

namespace arquivo_expedicao {

const char* const kClienteDaNota =
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SITUACAO, NF.CHAVE_ACESSO, NF.CODIGO_EMPRESA, E.ID_ENTIDADE, E.NOME,"
    " NVL(E.ENVIA_ARQUIVO_EXP_EMAIL, 0) ENVIA_ARQUIVO_EXP_EMAIL, E.ID_LAYOUT_ARQUIVO_EXP_REC,"
    " T.ID_ENTIDADE ID_ENTIDADE_TRANSPORTADORA"
    " FROM ORVEX_NFE.NOTA_FISCAL NF, ORVEX_VEN.ENTIDADE E, ORVEX_VEN.TRANSPORTADORA T"
    " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND E.ID_ENTIDADE (+) = NF.ID_ENTIDADE_DEST"
    " AND T.SEQUENCIAL_TRANSPORTADORA (+) = NF.SEQUENCIAL_TRANSPORTADORA";

template <class Passo>
void PorNota(db::DataSet& notas, Passo passo) {
    auto nota = Consulta(kClienteDaNota);
    for (notas.First(); !notas.Eof(); notas.Next()) {
        nota->Close();
        nota->ParamByName("ID_NOTA_FISCAL").SetAsFloat(notas.FieldByName("ID_NOTA_FISCAL").AsFloat());
        nota->Open();
        if (!nota->IsEmpty()) passo(*nota);
    }
}

}  // namespace arquivo_expedicao

namespace arquivo_expedicao {

// "A" an inactive layout, "B" one not made for expedition; empty when it may be used.
std::string EstadoLayout(double idLayout) {
    auto q = Consulta(
        "SELECT CASE WHEN NVL(L.ATIVO, 1) = 0 THEN 'A' ELSE 'B' END ESTADO FROM ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC L"
        " WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :id_layout_parameto AND (NVL(L.ATIVO, 1) = 0 OR NVL(L.EXPEDICAO, 1) = 0)");
    q->ParamByName("id_layout_parameto").SetAsFloat(idLayout);
    q->Open();
    return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

void Preto(const Ambiente& amb, const std::string& texto) {
    if (amb.LogPreto) amb.LogPreto(texto);
}

}  // namespace arquivo_expedicao

void enviarArquivoExpedicaoEmail(const Ambiente& amb, db::DataSet& notas) {
    bool configurando = false;
    int empresa = 0;
    PorNota(notas, [&](db::Query& nota) {
        if (amb.controlaExibicaoMSG) *amb.controlaExibicaoMSG = 0;
        if (nota.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC").IsNull()) return;
        const double layout = nota.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC").AsFloat();
        const std::string estado = EstadoLayout(layout);
        if (!estado.empty()) {
            Vermelho(amb, "Arquivo Expedição não enviado porque o Layout " + tx::FloatToStr(layout) +
                              " parametrizado nas Preferências do Cliente " + nota.FieldByName("NOME").AsString() +
                              (estado == "A" ? " não está Ativo." : " não é do tipo Expedição."));
            return;
        }
        if (nota.FieldByName("ENVIA_ARQUIVO_EXP_EMAIL").AsInteger() != 1) return;
        if (!configurando) {
            Preto(amb, "Configurando Layout Da Expedição para envio de email...");
            Preto(amb, "Carregando parâmetros...");
            configurando = true;
        }
        db::Query proprios;
        db::DataSet& campos = amb.camposLayout ? *amb.camposLayout : proprios;
        AbreCamposLayout(campos, layout);
        if (campos.IsEmpty()) return;
        empresa = static_cast<int>(nota.FieldByName("CODIGO_EMPRESA").AsInteger());
        gerarArquivoExpedicao(amb, campos, nota.FieldByName("NUMERO_DOCUMENTO").AsString(), empresa,
                              nota.FieldByName("NOME").AsString(), layout, nota.FieldByName("ID_NOTA_FISCAL").AsFloat(),
                              nota.FieldByName("ID_ENTIDADE").AsFloat());
    });
    if (amb.controlaExibicaoMSG && *amb.controlaExibicaoMSG == 1 && amb.LogVerde && TemAutoTextoExpedicao(empresa))
        amb.LogVerde("Envio de email com o Layout da Expedição finalizado.");
}

}  // namespace expedicao
