#include "framework/ORVEX.h"

#include "framework/EstadoModulo.h"
#include "framework/Funcoes.h"
#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/ui/Application.h"

namespace {

// Every routine asks on a query of its own, freed when it returns.
std::unique_ptr<db::Query> NovaQuery() {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    return q;
}

void Mensagem(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
}

}  // namespace

// ---- single questions to the database

core::Variant RetornaCampo(const std::string& tabela, const std::string& campo, const std::string& chave,
                           const std::string& condicao, const core::Variant& valor) {
    auto q = NovaQuery();
    q->SQL().Clear();
    q->SQL().Add("SELECT " + campo + " FROM " + tabela + " WHERE " + chave + " = :1");
    if (!condicao.empty()) q->SQL().Add("AND (" + condicao + ")");
    // Always compared as text: numeric keys rely on the server's implicit conversion.
    q->ParamByName("1").SetAsString(valor.AsString(ModuleApplication().GetFormatSettings()));
    q->Open();
    if (q->IsEmpty()) return core::Variant();
    return q->Fields(0).Value();
}

std::unique_ptr<db::Params> RetornaCampos(const std::string& tabela, const std::string& campos,
                                          const std::string& chave, const std::string& condicao,
                                          const core::Variant& valor) {
    auto q = NovaQuery();
    q->SQL().Clear();
    q->SQL().Add("SELECT " + campos + " FROM " + tabela + " WHERE " + chave + " = :1");
    if (!condicao.empty()) q->SQL().Add("AND (" + condicao + ")");
    q->ParamByName("1").SetValue(valor);
    q->Open();
    if (q->IsEmpty()) return nullptr;
    auto lista = std::make_unique<db::Params>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        db::Field& f = q->Fields(i);
        db::Param& p = lista->CreateParam(f.DataType(), f.FieldName(), db::ParamDirection::InputOutput);
        p.SetValue(core::Variant(f.IsNull() ? std::string() : f.AsString()));
    }
    return lista;
}

core::Variant RetornaConfig(const std::string& coluna) {
    auto q = NovaQuery();
    q->SQL().Add("SELECT " + coluna + " FROM ORVEX.CONFIG_ORVEX");
    q->Open();
    if (q->IsEmpty()) return core::Variant();
    return q->FieldByName(coluna).Value();
}

double ProximaSequencia(const std::string& sequencia) {
    const std::string nome = core::text::Trim(sequencia);
    try {
        auto q = NovaQuery();
        q->SQL().Add("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
        q->Open();
        return q->FieldByName("SEQUENCIAL").AsFloat();
    } catch (const std::exception&) {
        throw core::Exception("Sequence " + nome + " não existe!");
    }
}

core::DateTime DataServidor() {
    auto q = NovaQuery();
    q->SQL().Add("SELECT SYSDATE DATA FROM DUAL");
    q->Open();
    return q->FieldByName("DATA").AsDateTime();
}

std::string RetornaUsuario() {
    auto q = NovaQuery();
    q->SQL().Add("SELECT USER FROM DUAL");
    q->Open();
    return q->FieldByName("USER").AsString();
}

int RetornaCodigoUsuario() {
    auto q = NovaQuery();
    q->SQL().Add("SELECT UID CODIGO_USER FROM DUAL");
    q->Open();
    return static_cast<int>(q->FieldByName("CODIGO_USER").AsInteger());
}

core::Variant RetornaEmpresa() {
    auto q = NovaQuery();
    q->SQL().Add("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual");
    q->Open();
    db::Field& f = q->FieldByName("EMPRESA");
    if (f.IsNull()) return core::Variant();
    return core::Variant(static_cast<long long>(f.AsInteger()));
}

std::string NomeEmpresa(double empresa) {
    if (empresa <= 0) return "<Todas>";
    auto q = NovaQuery();
    q->SQL().Add("select RAZAO_SOCIAL NOME from ORVEX_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    q->ParamByName("empresa").SetAsFloat(empresa);
    q->Open();
    if (q->IsEmpty()) return "";
    return core::text::UpperCase(q->FieldByName("NOME").AsString());
}

std::unique_ptr<print::Picture> LogotipoEmpresa() {
    try {
        auto q = NovaQuery();
        q->SQL().Add("SELECT LOGOTIPO FROM ORVEX_FIS.EMPRESA");
        q->SQL().Add(" WHERE CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA");
        q->Open();
        if (q->IsEmpty() || q->FieldByName("LOGOTIPO").IsNull()) return nullptr;
        return print::Picture::FromBytes(q->FieldByName("LOGOTIPO").AsBlob());
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string RamoAtividadeEmpresa(double empresa) {
    auto q = NovaQuery();
    q->SQL().Add("SELECT RAMO_ATIVIDADE FROM ORVEX_FIS.EMPRESA ");
    q->SQL().Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ");
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    q->Open();
    if (q->IsEmpty()) return "";
    return q->FieldByName("RAMO_ATIVIDADE").AsString();
}

std::string NomeInstalacao() {
    auto q = NovaQuery();
    q->SQL().Add("select UPPER(min(name)) NAME from ORVEX.parameters");
    q->Open();
    return q->FieldByName("NAME").AsString();
}

int EntidadeAtiva(double idEntidade) {
    auto q = NovaQuery();
    q->SQL().Add("select ativa from orvex_ven.entidade where id_entidade = :id_entidade");
    q->ParamByName("id_entidade").SetAsFloat(idEntidade);
    q->Open();
    if (q->IsEmpty()) return 0;
    return static_cast<int>(q->FieldByName("ATIVA").AsInteger());
}

core::Variant OperacaoSTDief(const std::string& tiposNatureza, double codigoNatureza, double valorImposto) {
    auto q = NovaQuery();
    q->SQL().Add(
        " SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief) operacao_st_dief FROM "
        "orvex_mat.natureza_operacao o WHERE o.tipo_natureza in (" +
        tiposNatureza + ")" + " AND o.codigo_natureza_operacao = :p_codigo_natureza");
    q->ParamByName("p_valorImposto").SetAsFloat(valorImposto);
    q->ParamByName("p_codigo_natureza").SetAsFloat(codigoNatureza);
    q->Open();
    if (q->IsEmpty()) return core::Variant();
    return q->FieldByName("OPERACAO_ST_DIEF").Value();
}

std::string MensagemPacote(const std::string& mensagem) {
    auto q = NovaQuery();
    q->SQL().Add("select orvex.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual");
    q->ParamByName("mensagem").SetAsString(mensagem);
    q->Open();
    std::string traduzida = q->FieldByName("MENSAGEM").AsString();
    if (core::text::Trim(traduzida).empty()) return mensagem;
    return traduzida;
}

void PermiteFaturarCTe() {
    auto q = NovaQuery();
    q->SQL().Add("Select nvl(cte_permitir_faturar,1) cte_permitir_faturar");
    q->SQL().Add("  from orvex_rh.funcionario");
    q->SQL().Add(" where username = TRIM(User) ");
    q->Open();
    if (q->IsEmpty() || q->FieldByName("CTE_PERMITIR_FATURAR").AsInteger() == 0) {
        q->Close();
        Mensagem("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" "
                 "sub-aba \"CTe\". Por Favor Verifique!",
                 ui::MsgDlgType::mtWarning);
        core::SysAbort();
    }
}

bool CategoriaPedidoAtiva(double categoria) {
    if (categoria == 0) return true;
    auto q = NovaQuery();
    q->SQL().Add(" Select Ativa ");
    q->SQL().Add("   from orvex_ven.categoria_pedido ");
    q->SQL().Add("  where sequencial_categoria_pedido = :sequencial_categoria_pedido");
    q->ParamByName("sequencial_categoria_pedido").SetAsFloat(categoria);
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        ModuleApplication().MessageBox("Categoria não cadastrada!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    if (q->FieldByName("ATIVA").AsInteger() == 0) {
        q->Close();
        ModuleApplication().MessageBox("Atenção! Esta categoria está desativada!", "Atenção",
                                       ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    return true;
}

db::Query* AbreQuery(db::Query*& query, const std::string& sql) {
    query = new db::Query();
    query->SetDatabaseName("Data_Base");
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
    return query;
}

// ---- audit log, IN-list work table, SQL fragments

void GravaLogAuditoria(std::string& log, const std::string& acao, const std::string& formulario) {
    core::Variant ativa = RetornaConfig("ativa_log_auditoria");
    if (ativa.IsNull() || ativa.AsFloat() != 0) return;
    if (RetornaUsuario() == "ORVEX") return;
    if (!EntryGridCriado) return;
    auto q = NovaQuery();
    // The block commits the whole session, and swallows its own failures.
    for (const char* linha : {"begin", " begin", "  insert into ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                              "    values (USER, sysdate, :form, :action, :log ); ", "  commit;",
                              " EXCEPTION WHEN others THEN", "   null;", " end;", "end;"})
        q->SQL().Add(linha);
    q->ParamByName("form").SetAsString(formulario);
    q->ParamByName("action").SetAsString(acao);
    q->ParamByName("log").SetAsString(log);
    q->ExecSQL();
}

void LimpaClausulaIn(int chave) {
    auto q = NovaQuery();
    q->SQL().Add("DELETE ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave");
    q->ParamByName("Chave").SetAsInteger(chave);
    q->ExecSQL();
}

void InsereClausulaIn(int chave, const core::Variant& valor) {
    auto q = NovaQuery();
    q->SQL().Add("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , ");
    switch (valor.Type()) {
        case core::VarType::Int64:
        case core::VarType::Double: q->SQL().Add("NUMERO ) "); break;
        case core::VarType::DateTime: q->SQL().Add("DATA )"); break;
        case core::VarType::String: q->SQL().Add("CARACTER ) "); break;
        default: throw core::Exception("Tipo de dado inválido!");
    }
    q->SQL().Add("VALUES ( :CHAVE , :DADOS )");
    q->ParamByName("CHAVE").SetAsInteger(chave);
    q->ParamByName("DADOS").SetAsString(valor.AsString(ModuleApplication().GetFormatSettings()));
    q->ExecSQL();
}

void AtivaTrechoSQL(db::Query& query, const std::vector<std::string>& trechos, bool ativa) {
    std::string texto = query.SQL().Text();
    for (const std::string& nome : trechos) {
        const std::string inicioDesligado = "/*" + nome + "(R)", fimDesligado = nome + "(R)*/";
        const std::string inicioLigado = "/*" + nome + "(I)*/", fimLigado = "/*" + nome + "(F)*/";
        const std::string& inicio = ativa ? inicioDesligado : inicioLigado;
        const std::string& fim = ativa ? fimDesligado : fimLigado;
        const std::string& novoInicio = ativa ? inicioLigado : inicioDesligado;
        const std::string& novoFim = ativa ? fimLigado : fimDesligado;
        for (;;) {
            const size_t p = texto.find(inicio);
            if (p == std::string::npos) break;
            // The end is looked for after the start: an end marker standing before its
            // start is left alone, and every pass removes one start marker, so the loop ends.
            const size_t f = texto.find(fim, p + inicio.size());
            if (f == std::string::npos) break;
            const size_t depois = f + fim.size();
            std::string trecho = texto.substr(p, depois - p);
            trecho = SubstituiTexto(trecho, inicio, novoInicio);
            trecho = SubstituiTexto(trecho, fim, novoFim);
            trecho = ativa ? SubstituiTexto(trecho, "::", ":") : SubstituiTexto(trecho, ":", "::");
            texto = texto.substr(0, p) + trecho + texto.substr(depois);
        }
    }
    query.SQL().SetText(texto);
}

void SubstituiNoSQL(db::Query& query, const std::string& procura, const std::string& substitui) {
    const int linhas = query.SQL().Count();
    for (int i = 0; i < linhas; ++i)
        query.SQL().SetStrings(i, SubstituiTexto(query.SQL()[i], procura, substitui));
}

std::string SubstituiTexto(const std::string& texto, const std::string& procura, const std::string& substitui) {
    if (procura.empty()) return texto;
    std::string resultado;
    size_t de = 0;
    for (;;) {
        size_t p = texto.find(procura, de);
        if (p == std::string::npos) break;
        resultado.append(texto, de, p - de);
        resultado += substitui;
        de = p + procura.size();
    }
    resultado.append(texto, de, std::string::npos);
    return resultado;
}

// ---- rounding

double ArredondaValor(int casas, double valor) { return TruncaDecimais(casas, valor); }
