#include "bankfiles/returns/ImpressaoDuplicatas.h"

#include <memory>
#include <string>

#include "bankfiles/returns/ImpressaoCheque.h"
#include "bankfiles/returns/windows/NotaFaturada.h"
#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Application.h"

namespace {

namespace text = core::text;

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SetSQLText(sql);
    return q;
}

std::string Data(const db::Query& q, const char* campo) {
    const db::Field& f = q.FieldByName(campo);
    return f.IsNull() ? std::string() : text::DateToStr(f.AsDateTime());
}
std::string Campo(const db::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }
double Valor(const db::Query& q, const char* campo) { return q.FieldByName(campo).AsFloat(); }
std::string Espacos(size_t n) { return std::string(n, ' '); }

// The digits of a document grouped from the right, after zero-padding to largura digits.
std::string Agrupa(const std::string& documento, size_t largura, std::initializer_list<std::pair<size_t, char>> grupos) {
    std::string digitos = SomenteNumeros(documento);
    if (digitos.empty()) return "";
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    if (digitos.size() < largura) digitos.insert(0, largura - digitos.size(), '0');
    std::string r;
    size_t fim = digitos.size();
    for (const auto& [tamanho, separador] : grupos) {
        r.insert(0, std::string(1, separador) + digitos.substr(fim - tamanho, tamanho));
        fim -= tamanho;
    }
    return digitos.substr(0, fim) + r;
}

// Marks the duplicata of a title printed; the caller commits.
void MarcaImpressa(double titulo) {
    auto q = Consulta(
        "update ORVEX_FIN.titulo_receber set situacao_duplicata = 'I'\n"
        " where sequencial_titulo_receber = :p_sequencial_titulo_receber and situacao_duplicata = 'G'");
    q->ParamByName("p_sequencial_titulo_receber").SetAsFloat(titulo);
    q->ExecSQL();
}

// Runs work in a transaction of the module's database, committed when it returns.
template <typename Trabalho>
void EmTransacao(Trabalho trabalho) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    db::Database& base = q.GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        trabalho();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
}

// ---- first layout: "Dup.txt" --------------------------------------------------------------

void PreparaDuplicatas(TF_Nota_Faturada& j) {
    j.Q_Impressao_Duplicata.Close();
    j.Q_Impressao_Duplicata.SetSQLText(j.sql_impressao_duplicata);
    j.Q_Impressao_Duplicata.SQL().Add(
        "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0) ");
    j.Q_Impressao_Duplicata.SQL().Add("order by nf.nota_saida");
    j.Q_Impressao_Duplicata.Open();
}

bool RomaneioDeRepresentante(TF_Nota_Faturada& j) {
    j.Q_VerificaMarchant.Close();
    j.Q_VerificaMarchant.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(
        j.Q_Nota_Fiscal.Active() ? j.Q_Nota_Fiscal.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant() : core::Variant());
    j.Q_VerificaMarchant.Open();
    return j.Q_VerificaMarchant.FieldByName("QUANTIDADE").AsFloat() > 0;
}

void EscreveDuplicata(TF_Nota_Faturada& j) {
    const db::Query& q = j.Q_Impressao_Duplicata;
    j.Extenso1.SetValor(Valor(q, "valor"));
    j.extenso = j.Extenso1.Texto();
    const TPartesExtenso partes = PartesExtenso(j.extenso, 90);
    j.texto1 = partes.texto1;
    j.texto2 = partes.texto2;
    j.texto3 = partes.texto3;
    const std::string m = Espacos(47);
    const std::string descricao = Campo(q, "descricao"), uf = Campo(q, "uf");
    os::TextFile& f = j.F;
    f.WriteRaw("\x1b\x0f\r\n");
    for (int i = 2; i <= 5; ++i) f.WriteLn();
    f.WriteLn(Espacos(90) + Data(q, "data_emissao"));
    for (int i = 7; i <= 9; ++i) f.WriteLn();
    f.WriteLn(Espacos(38) + text::FormatFloat("000000", Valor(q, "nota_saida")) + Espacos(17) +
              ValorCheque(Valor(q, "valor")) + Espacos(17) + Campo(q, "numero_titulo") + Espacos(9) +
              Data(q, "data_vencimento"));
    for (int i = 11; i <= 16; ++i) f.WriteLn();
    f.WriteLn(m + Campo(q, "razao_social"));
    f.WriteLn(m + Campo(q, "endereco"));
    f.WriteLn(m + text::Trim(descricao) + Espacos(54) + uf);
    f.WriteLn(m + descricao + " - " + uf + Espacos(43) + Campo(q, "cep"));
    f.WriteLn(m + Campo(q, "endereco"));
    f.WriteLn(m + Campo(q, "cgc") + Espacos(43) + Campo(q, "inscricao_estadual"));
    f.WriteLn();
    f.WriteLn();
    f.WriteLn(m + MaiusculasAZ(j.texto1));
    f.WriteLn(m + MaiusculasAZ(j.texto2));
    f.WriteLn(m + MaiusculasAZ(j.texto3));
    for (int i = 28; i <= 36; ++i) f.WriteLn();
}

// ---- second layout: one document per title --------------------------------------------------

const char* const kSqlDorvalesa =
    "select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,\n"
    "       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,\n"
    "       titulo.valor, titulo.desconto, titulo.data_desconto, titulo.abatimento,\n"
    "       ec.descricao descricao_especie_cobranca,\n"
    "       cli.razao_social, cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,\n"
    "       cli.endereco || ' ' || cli.numero ENDERECO,\n"
    "       cli.endereco_cobranca || decode(cli.numero_cobranca, null, null, ' ' || cli.numero_cobranca)\n"
    "         || decode(cli.cep_cobranca, null, null, ' - CEP.' || cli.cep_cobranca)\n"
    "         || decode(cli.cidade_cobranca, null, null, ' - ' || cli.cidade_cobranca)\n"
    "         || decode(cli.uf_cobranca, null, null, '-' || cli.uf_cobranca) praca_pagamento,\n"
    "       nvl(cli.bairro_cobranca, nvl(cli.bairro, ' - ')) bairro_cobranca,\n"
    "       cli.cidade descricao, cli.uf,\n"
    "       decode(rep.codigo_representante, null, null, rep.codigo_representante || ' - ' || rep.razao_social) representante,\n"
    "       decode(banco.codigo_banco, null, null, banco.codigo_banco || ' - ' || banco.nome) banco,\n"
    "       to_char(ns.data_saida, 'DD') nota_dia_saida\n"
    "  from ORVEX_FIN.titulo_receber titulo, ORVEX_FIN.cliente cli, ORVEX_FIN.representante rep, ORVEX_FIN.banco,\n"
    "       ORVEX_FIN.especie_cobranca ec, ORVEX.config_orvex c, ORVEX_MAT.nota_saida ns,\n"
    "       ORVEX_FIN.relacionamento_titulo_receber rt\n"
    " where cli.codigo_cliente (+) = titulo.codigo_cliente\n"
    "   and rep.codigo_representante (+) = titulo.codigo_representante\n"
    "   and banco.codigo_banco (+) = titulo.codigo_banco\n"
    "   and rt.sequencial_titulo_receber (+) = titulo.sequencial_titulo_receber\n"
    "   and ns.sequencial_nota_saida (+) = rt.sequencial_nota_saida\n"
    "   and ec.id_especie_cobranca = titulo.id_especie_cobranca\n"
    "   and titulo.data_baixa is null\n"
    "   and titulo.sequencial_titulo_receber in (select numero from ORVEX.CLAUSULA_IN where chave = 2)\n"
    " order by titulo.sequencial_titulo_receber";

const char* const kSqlProdutor =
    "select p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf, tr.sequencial_titulo_receber\n"
    "  from ORVEX_FIN.titulo_receber tr, ORVEX_FIN.relacionamento_titulo_receber r, ORVEX_FIN.venda_pdv v,\n"
    "       ORVEX_COOP.propriedade_rural p\n"
    " where r.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
    "   and v.id_venda_pdv = r.id_venda_pdv\n"
    "   and p.id_propriedade_rural = v.id_propriedade_rural\n"
    "   and tr.sequencial_titulo_receber = :p_sequencial_titulo_receber";

const char* const kSqlAcordo =
    "select count(*) quantidade\n"
    "  from ORVEX_FIN.instrucao_titulo i, ORVEX_FIN.instrucao_cobranca ic\n"
    " where ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca\n"
    "   and ic.campo_modificacao = 'A'\n"
    "   and i.sequencial_titulo_receber = :titulo\n"
    "   and exists (select 1\n"
    "                 from ORVEX_FIN.relacionamento_titulo_receber r, ORVEX_VEN.pedido p, ORVEX_VEN.item_pedido it\n"
    "                where r.sequencial_titulo_receber = i.sequencial_titulo_receber\n"
    "                  and p.sequencial_pedido = r.sequencial_pedido\n"
    "                  and it.sequencial_pedido = p.sequencial_pedido\n"
    "                  and it.desconto_contratual > 0)";

void CondicoesEspeciais(TF_Nota_Faturada& j) {
    if (j.VerificouCondEspeciais) return;
    const std::string resposta = ui::InputBox("Condições Especiais", "", "5,00%");
    if (text::StringReplaceAll(resposta, " ", "").empty())
        j.CondEspeciais.clear();
    else
        j.CondEspeciais = "APOS VCTO COBRAR COMIS.DE PERMANEN.DE " + resposta + " AO MES";
    j.VerificouCondEspeciais = true;
}

std::string NotaDeAcordo(double titulo) {
    auto q = Consulta(kSqlAcordo);
    q->ParamByName("titulo").SetAsFloat(titulo);
    q->Open();
    return q->FieldByName("quantidade").AsFloat() > 0 ? "REF. ACORDO COMERCIAL" : "";
}

// The producer's value when the sale came from a property, else the customer's.
std::string DoProdutor(const db::Query& produtor, const char* campo, const std::string& doCliente) {
    const std::string v = produtor.IsEmpty() ? std::string() : Campo(produtor, campo);
    return v.empty() ? doCliente : v;
}

std::string TextoDuplicata(const std::string& t) { return MaiusculasAZ(RemoveAcentos(t)); }

constexpr print::Fontes kPequena = print::comp17;
constexpr print::Fontes kMedia = print::comp12;

void ImprimeCabecalho(print::TextPrinter& rd, const db::Query& q, const TF_Nota_Faturada& j, const std::string& acordo) {
    const core::DateTime emissao = q.FieldByName("data_emissao").AsDateTime();
    const std::string mes = MaiusculasAZ(text::FormatDateTime("mmmm", emissao));
    const std::string ano = text::FormatDateTime("yyyy", emissao);
    rd.Imp(7, 56, text::FormatDateTime("dd", emissao) + " DE " + mes + " DE " + ano);
    rd.Imp(9, 7, mes);
    rd.Imp(9, 22, ano);
    rd.ImpF(11, 29, Campo(q, "numero_titulo"), kPequena);
    rd.Imp(11, 38, "R$");
    rd.Imp(11, 41, text::PadLeft(text::FormatFloat(",0.00", Valor(q, "valor")), 10));
    rd.ImpF(11, 53, Campo(q, "numero_titulo"), kPequena);
    const bool apresentacao = Data(q, "data_emissao") == Data(q, "data_vencimento");
    rd.ImpF(11, 62, apresentacao ? "C/Apresen." : Data(q, "data_vencimento"), kMedia);
    if (Valor(q, "abatimento") > 0) {
        rd.ImpF(13, 36, "R$ " + text::FormatFloat(",0.00", Valor(q, "abatimento")) + " " + acordo, kPequena);
    } else if (Valor(q, "desconto") > 0) {
        rd.Imp(13, 38, text::FormatFloat(",0.00", Valor(q, "desconto")));
        rd.Imp(13, 60, Data(q, "data_desconto"));
    }
    rd.ImpF(14, 38, j.CondEspeciais, kPequena);
    rd.Imp(14, 40 + static_cast<int>(text::Length(j.CondEspeciais)), " ");
}

void ImprimeSacado(print::TextPrinter& rd, const db::Query& q, const db::Query& produtor) {
    rd.Imp(15, 39, Campo(q, "razao_social"));
    rd.Imp(16, 39, DoProdutor(produtor, "endereco", Campo(q, "ENDERECO")));
    rd.Imp(17, 39, DoProdutor(produtor, "cidade", Campo(q, "descricao")));
    rd.ImpF(17, 66, DoProdutor(produtor, "cep", Campo(q, "cep")), kPequena);
    rd.ImpF(17, 77, DoProdutor(produtor, "uf", Campo(q, "uf")) + " ", kPequena);
    const std::string praca = Campo(q, "praca_pagamento");
    rd.ImpF(18, 39, text::Copy(praca, 1, 70), kPequena);
    rd.Imp(18, 39 + static_cast<int>(text::Length(praca)), "");
    rd.ImpF(19, 39, text::Copy(Campo(q, "bairro_cobranca"), 1, 50), kPequena);
    const std::string cgc = Campo(q, "cgc");
    rd.ImpF(20, 39, Campo(q, "tipo_pessoa") == "J" ? FormaCNPJ(cgc) : FormaCPF(cgc), kPequena);
    rd.ImpF(20, 66, DoProdutor(produtor, "inscricao_produtor", Campo(q, "inscricao_estadual")), kPequena);
}

void ImprimeRodape(print::TextPrinter& rd, const db::Query& q, TF_Nota_Faturada& j) {
    j.Extenso1.SetValor(Valor(q, "valor"));
    j.extenso = text::Trim(j.Extenso1.Texto() + " " + std::string(135, '*'));
    const TPartesExtenso partes = PartesExtenso(j.extenso, 43);
    j.texto1 = partes.texto1;
    j.texto2 = partes.texto2;
    j.texto3 = partes.texto3;
    rd.Imp(22, 38, TextoDuplicata(j.texto1));
    rd.Imp(23, 38, TextoDuplicata(j.texto2));
    rd.Imp(24, 38, TextoDuplicata(j.texto3));
    if (!text::Trim(Campo(q, "nota_dia_saida")).empty()) rd.Imp(31, 29, Campo(q, "nota_dia_saida"));
    rd.Imp(32, 29, Campo(q, "descricao_especie_cobranca"));
    rd.Imp(33, 29, text::Copy("REPRESENTANTE.: " + Campo(q, "representante"), 1, 52));
}

void ImprimeObservacoes(print::TextPrinter& rd, TF_Nota_Faturada& j, double titulo) {
    db::Query& o = j.Q_Titulo_Observacao;
    o.Close();
    o.ParamByName("sequencial_titulo_receber").SetAsFloat(titulo);
    o.Open();
    int linha = 13;
    for (o.First(); !o.Eof(); o.Next(), ++linha) {
        rd.Imp(linha, 2, Campo(o, "observacao1"));
        rd.Imp(linha, 5, Campo(o, "observacao2"));
        rd.Imp(linha, 13, Campo(o, "observacao3"));
        rd.Imp(linha, 17, text::PadLeft(text::FormatFloat("0.00", Valor(o, "observacao4")), 10));
    }
}

}  // namespace

std::string FormaCPF(const std::string& documento) { return Agrupa(documento, 11, {{2, '-'}, {3, '.'}, {3, '.'}}); }
std::string FormaCNPJ(const std::string& documento) {
    return Agrupa(documento, 14, {{2, '-'}, {4, '/'}, {3, '.'}, {3, '.'}});
}

TPartesExtenso PartesExtenso(const std::string& extenso, long tamanho) {
    return {text::Copy(extenso, 1, tamanho), text::Copy(extenso, tamanho + 1, tamanho),
            text::Copy(extenso, 2 * tamanho + 1, tamanho)};
}

void ImpressaoDuplicataQuintavale(TF_Nota_Faturada*& janela) {
    TF_Nota_Faturada& j = *janela;
    const std::string arquivo = os::ExpandFileName("Dup.txt");
    j.F.AssignFile(arquivo);
    j.F.Rewrite();
    // Every duplicata is written and marked before anything reaches the printer; the marks are
    // committed only once the file got there.
    EmTransacao([&] {
        try {
            PreparaDuplicatas(j);
            if (j.Q_Impressao_Duplicata.IsEmpty() && RomaneioDeRepresentante(j)) {
                j.sql_impressao_duplicata = j.Q_DuplicataSemTitulo.SQL().Text();
                PreparaDuplicatas(j);
            }
            for (j.Q_Impressao_Duplicata.First(); !j.Q_Impressao_Duplicata.Eof(); j.Q_Impressao_Duplicata.Next()) {
                EscreveDuplicata(j);
                MarcaImpressa(Valor(j.Q_Impressao_Duplicata, "sequencial_titulo_receber"));
            }
            j.F.WriteRaw("\x1b\x12\r\n");
            j.F.CloseFile();
        } catch (...) {
            j.F.CloseFile();
            throw;
        }
        os::TypeToPrinter("command.com /c type \"" + arquivo + "\" > PRN", arquivo, true);
    });
}

void ImpressaoDuplicataDorvalesa(TF_Nota_Faturada*& janela) {
    TF_Nota_Faturada& j = *janela;
    CondicoesEspeciais(j);
    db::Query& q = j.Q_Impressao_Duplicata;
    q.Close();
    q.SetSQLText(kSqlDorvalesa);
    q.Open();
    q.First();
    j.Q_Titulo_Observacao.Close();
    j.Q_Titulo_Observacao.SetSQLText(
        "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1, t.observacao2,\n"
        "       t.observacao3, t.observacao4\n"
        "  from ORVEX_FIN.titulo_receber_observacao t\n"
        " where t.sequencial_titulo_receber = :sequencial_titulo_receber");
    auto produtor = Consulta(kSqlProdutor);
    print::TextPrinter& rd = j.RDPrintDup;
    for (; !q.Eof(); q.Next()) {
        const double titulo = Valor(q, "sequencial_titulo_receber");
        rd.Abrir();
        const std::string acordo = NotaDeAcordo(titulo);
        produtor->Close();
        produtor->ParamByName("p_sequencial_titulo_receber").SetAsFloat(titulo);
        produtor->Open();
        ImprimeCabecalho(rd, q, j, acordo);
        ImprimeSacado(rd, q, *produtor);
        ImprimeRodape(rd, q, j);
        ImprimeObservacoes(rd, j, titulo);
        if (!rd.Setup()) {
            rd.Fechar();
            continue;
        }
        EmTransacao([&] {
            MarcaImpressa(titulo);
            rd.Fechar();
        });
    }
}
