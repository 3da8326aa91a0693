// The default romaneio layout and its variants (layout_pesagem_carcaca, compared as stored):
// LAYOUT_A two carcasses a line under the company name; LAYOUT_B, C and D one a line with the
// item totals, B and D with their own total blocks; anything else as C without item totals.
// Layout K is the default one with its own header and weights without thousands; layout L has
// titled columns with each carcass's arrobas and prices its classes.
#include <string>
#include <utility>
#include <vector>

#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/print/TextPrinter.h"
#include "purchase/billing/BancoAcerto.h"
#include "slaughter/Romaneio.h"

namespace abate {

namespace {

// Extrato: the advance statement's own default romaneio, whole numbers of heads.
enum class Layout { Padrao, K, L, Extrato };

struct Variante {
    bool a = false, b = false, c = false, d = false;
    Layout layout = Layout::Padrao;
    int regra() const { return d ? 80 : 74; }
    bool itens() const { return b || c || d; }
    // the weights the default layout prints with thousands
    const char* pesoMilhar() const { return layout == Layout::Padrao ? "#,##0.00" : "########0.00"; }
    const char* cabecas() const { return layout == Layout::Extrato ? "00000" : "00000.0"; }
    const char* quantidade() const { return layout == Layout::Extrato ? "0000" : "0000.0"; }
};

Variante LeVariante(Layout layout) {
    if (layout == Layout::L) return Variante{false, false, false, false, layout};
    const std::string nome = RetornaConfig("layout_pesagem_carcaca").AsString();
    return Variante{nome == "LAYOUT_A", nome == "LAYOUT_B", nome == "LAYOUT_C", nome == "LAYOUT_D", layout};
}

std::string Texto(db::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }
double Num(db::Query& q, const char* campo) { return q.FieldByName(campo).AsFloat(); }
std::string Direita(const char* mascara, double v, int largura) { return AlinhaDireitaCorta(Formata(mascara, v), largura); }

// The typification's mark on a carcass line; 'N' and a missing one print nothing.
std::string SiglaTipificacao(const core::Variant& id) {
    const std::string s = faturamento::Valor("select sigla, descricao from orvex_pec.tipificacao_gado "
                                             "where id_tipificacao_gado = :ID",
                                             {{"ID", id}})
                              .AsString();
    return s == "N" ? "" : s;
}

struct LinhaCabecalho {
    const char* rotulo;
    std::string valor;
    int colunaDireita;  // 0: nothing on the right
    const char* rotuloDireita;
    std::string valorDireita;
    bool data = false;  // DATA at 35 and its value at 41
};

void Cabecalho(FolhaRomaneio& f, DadosRomaneio& d, const Variante& v) {
    db::Query& h = d.Q_PesagemCarcaca;
    if (v.a || v.layout == Layout::L) f.Imp(1, Centraliza(d.NomeEmpresa(), 80));
    f.linha = v.a || v.layout == Layout::L ? 3 : 2;
    // no start of slaughter: the order's slaughter day from midnight
    const std::string data = AparaEspacos(Texto(h, "DATA_INICIO")).empty()
                                 ? (h.FieldByName("DATA_ABATE").IsNull()
                                        ? ""
                                        : core::text::FormatDateTime("dd/mm/yyyy", h.FieldByName("DATA_ABATE").AsDateTime()))
                                 : Texto(h, "DATA_INICIO");
    const std::string hora = AparaEspacos(Texto(h, "HORA_INICIO")).empty() ? "00:00" : Texto(h, "HORA_INICIO");
    const LinhaCabecalho pecuarista{"PECUARISTA:", Texto(h, "Pecuarista"), 65, "LOTE:", Texto(h, "NUMERO_LOTE")};
    const LinhaCabecalho especie{"ESPECIE:", Texto(h, "Espécie"), 0, "", ""};
    const LinhaCabecalho destino{"DESTINO:", Texto(h, "DESCRICAO_DESTINO"), 0, "", ""};
    const LinhaCabecalho quantidadeData{"QUANTIDADE:", Texto(h, "Cabeças"), 65, "HORA:", hora, true};
    std::vector<LinhaCabecalho> linhas;
    if (v.layout == Layout::Padrao)
        linhas = {pecuarista,
                  {"PROPRIEDADE:", Texto(h, "Propriedade Rural"), 60, "SEQUENCIA:", Texto(h, "SEQUENCIA")},
                  {"CIDADE:", Texto(h, "Cidade"), 65, "OC:", Texto(h, "Ordem Compra")},
                  {"QUANTIDADE:", Texto(h, "Cabeças"), 65, "UF:", Texto(h, "UF")},
                  {"ESPECIE:", Texto(h, "Espécie"), 65, "DATA:", data},
                  {"DESTINO:", Texto(h, "DESCRICAO_DESTINO"), 65, "HORA:", hora}};
    else
        linhas = {pecuarista,
                  {"PROPRIEDADE:", Texto(h, "Propriedade Rural"), 65, "OC:", Texto(h, "Ordem Compra")},
                  {"CIDADE:", Texto(h, "Cidade"), 65, "UF:", Texto(h, "UF")},
                  quantidadeData,
                  especie};
    if (v.layout == Layout::L || v.layout == Layout::Extrato) linhas.push_back(destino);
    for (const LinhaCabecalho& l : linhas) {
        f.Imp(1, l.rotulo);
        f.Imp(14, l.valor);
        if (l.data) {
            f.Imp(35, "DATA:");
            f.Imp(41, data);
        }
        if (l.colunaDireita) {
            f.Imp(l.colunaDireita, l.rotuloDireita);
            f.Imp(70, l.valorDireita);
        }
        f.Avanca();
    }
    const std::string obs = Texto(h, "OBSERVACOES");
    f.Imp(1, "OBS:");
    if (core::text::Length(obs) < 76) {
        f.Imp(14, obs);
    } else {
        f.Imp(14, core::text::Copy(obs, 1, 75));
        f.Avanca();
        f.Imp(14, core::text::Copy(obs, 76, 150));
    }
    f.Avanca();
    f.Imp(1, ReplicaCaractere('-', v.regra()));
    f.Avanca();
    if (v.layout != Layout::L) return;
    const std::pair<int, const char*> titulos[] = {{1, "Seq."},    {7, "Especie"}, {20, "Banda A"},
                                                   {29, "Peso A"}, {38, "Banda B"}, {46, "Peso B"},
                                                   {53, "="},      {56, "Total(KG)"}, {68, "Peso @"}};
    for (const auto& [coluna, titulo] : titulos) f.Imp(coluna, titulo);
    f.Avanca();
    f.Imp(1, ReplicaCaractere('-', 74));
    f.Avanca();
}

// One carcass: its numbers (a running number for a species weighed once) and weights.
struct Carcaca {
    bool unica;
    std::string numero1, peso1, numero2, peso2, total, especie;
    core::Variant tipificacao;
};

Carcaca LeCarcaca(db::Query& q, int& unicas) {
    Carcaca c;
    c.unica = Texto(q, "PESAGEM_UNICA") == "U";
    c.numero1 = Formata("0000", c.unica ? ++unicas : Num(q, "Número Carcaça1"));
    c.peso1 = Formata("000.00", Num(q, "Peso"));
    c.numero2 = Formata("0000", Num(q, "Número Carcaça2"));
    c.peso2 = Formata("000.00", Num(q, "Peso2"));
    c.total = Formata("000.00", Num(q, "Total"));
    c.especie = Texto(q, "Espécie");
    c.tipificacao = q.FieldByName("ID_TIPIFICACAO_GADO").Value();
    return c;
}

void ListaUmaPorLinha(FolhaRomaneio& f, DadosRomaneio& d, const Variante& v) {
    int unicas = 0;
    for (d.Q_Principal.First(); !d.Q_Principal.Eof(); d.Q_Principal.Next()) {
        f.VerificaQuebraPagina();
        const Carcaca c = LeCarcaca(d.Q_Principal, unicas);
        f.Imp(1, c.numero1);
        f.Imp(9, c.peso1);
        if (!c.unica) {
            f.Imp(32, c.numero2);
            f.Imp(40, c.peso2);
        }
        f.Imp(47, "=");
        f.Imp(49, c.total);
        f.Imp(58, core::text::Copy(c.especie, 1, 10));
        const std::string sigla = core::text::Copy(SiglaTipificacao(c.tipificacao), 1, 10);
        if (v.layout == Layout::K || v.layout == Layout::Extrato) {
            f.Imp(69, sigla);
        } else {
            f.Imp(68, sigla);
            f.Imp(71, Formata("0000", Num(d.Q_Principal, "SEQUENCIA_ABATE_REGISTRO")));
        }
        f.Avanca();
    }
}

// Layout L: the row number, titled columns and each carcass's arrobas.
void ListaComArrobas(FolhaRomaneio& f, DadosRomaneio& d) {
    int unicas = 0;
    db::Query& q = d.Q_Principal;
    for (q.First(); !q.Eof(); q.Next()) {
        f.VerificaQuebraPagina();
        const Carcaca c = LeCarcaca(q, unicas);
        if (c.unica) {
            f.Imp(1, c.numero1);
            f.Imp(6, c.peso1);
        } else {
            f.Imp(1, AlinhaEsquerda(Formata("0", Num(q, "Item")), 5));
            f.Imp(7, core::text::Copy(c.especie, 1, 10));
            f.Imp(20, c.numero1);
            f.Imp(29, c.peso1);
            f.Imp(38, c.numero2);
            f.Imp(46, c.peso2);
        }
        f.Imp(53, "=");
        f.Imp(56, c.total);
        f.Imp(68, Formata("00.00", Num(q, "Peso@")) + " @");
        f.Avanca();
    }
}

void ListaDuasPorLinha(FolhaRomaneio& f, DadosRomaneio& d) {
    int unicas = 0;
    int deslocamento = 0;
    for (d.Q_Principal.First(); !d.Q_Principal.Eof(); d.Q_Principal.Next()) {
        f.VerificaQuebraPagina();
        const Carcaca c = LeCarcaca(d.Q_Principal, unicas);
        f.Imp(deslocamento + 1, c.numero1);
        f.Imp(deslocamento + 6, c.peso1);
        if (!c.unica) {
            f.Imp(deslocamento + 13, c.numero2);
            f.Imp(deslocamento + 18, c.peso2);
        }
        f.Imp(deslocamento + 25, "=");
        f.Imp(deslocamento + 27, c.total);
        f.Imp(deslocamento + 34, core::text::Copy(c.especie, 1, 2));
        f.Imp(deslocamento + 37, SiglaTipificacao(c.tipificacao));
        if (deslocamento == 0) {
            deslocamento = 39;
        } else {
            deslocamento = 0;
            f.Avanca();
        }
    }
    if (deslocamento != 0) f.Avanca();
}

void LinhaAnimais(FolhaRomaneio& f, db::Query& t, const char* mascaraTotal, const Variante& v) {
    f.Imp(1, "QUANT. DE ANIMAIS:");
    f.Imp(20, Direita(v.cabecas(), Num(t, "Qtde Cabeças"), 7));
    f.Imp(29, "TOTAL:");
    f.Imp(35, Direita(mascaraTotal, Num(t, "Total Final"), 10));
    f.Imp(47, "Kg");
    f.Imp(51, "MEDIA:");
    f.Imp(57, Direita("########0.00", Num(t, "Média"), 10));
    f.Imp(69, "Kg");
}

// A totals table: its title, a rule and one line per row.
struct Coluna {
    const char* titulo;
    const char* campo;
    const char* mascara;  // nullptr: text, left-aligned and cut
    int coluna;
    int largura;
};

void Tabela(FolhaRomaneio& f, db::Query& q, std::initializer_list<Coluna> colunas, bool avancaAntes, int regra = 74) {
    if (avancaAntes) {
        f.Avanca();
        f.VerificaQuebraPagina();
    }
    std::string titulo;
    for (const Coluna& c : colunas)
        titulo += c.mascara ? AlinhaDireita(c.titulo, c.largura) : AlinhaEsquerda(c.titulo, c.largura);
    f.Imp(1, titulo);
    f.Avanca();
    f.VerificaQuebraPagina();
    f.Imp(1, ReplicaCaractere('-', regra));
    f.Avanca();
    f.VerificaQuebraPagina();
    for (q.First(); !q.Eof(); q.Next()) {
        for (const Coluna& c : colunas)
            f.Imp(c.coluna, c.mascara ? Direita(c.mascara, Num(q, c.campo), c.largura)
                                      : AlinhaEsquerdaCorta(Texto(q, c.campo), c.largura));
        f.Avanca();
        f.VerificaQuebraPagina();
    }
}

// Layout L: the species' arrobas, truncated in total and rounded per head.
void LinhaArrobas(FolhaRomaneio& f, db::Query& t) {
    f.Avanca();
    f.Imp(29, "TOTAL@:");
    f.Imp(35, Direita("########0.00", Num(t, "TOTAL@"), 10));
    f.Imp(47, "@");
    f.Imp(51, "MÉDIA POR CAB.:");
    f.Imp(63, AlinhaDireitaCorta(Formata("########0.00", Num(t, "Média Arroba")) + "@", 10));
}

// Layout L: the species' classes at the lot's prices, one line per class and price; a class
// without a price row in the lot is left out.
void ClassesComPreco(FolhaRomaneio& f, DadosRomaneio& d, double especie) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT DISTINCT CL.DESCRICAO, COUNT(C.ID_CARCACA_PESAGEM) \"Quantidade\", SUM(C.PESO1 + C.PESO2) \"Peso\","
        " TRUNC(SUM(C.PESO1 + C.PESO2) / 15, 3) \"Total@\","
        " ROUND(SUM(C.PESO1 + C.PESO2) / COUNT(C.ID_CARCACA_PESAGEM), 2) \"Média\","
        " TRUNC((SUM(C.PESO1 + C.PESO2) / 15) / COUNT(C.ID_CARCACA_PESAGEM), 3) \"Média@\", L.VALOR_UNITARIO \"Valor@\""
        " FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM CL, ORVEX_PEC.CARCACA_PESAGEM C, ORVEX_PEC.LOTE_ABATE_PRECO L"
        " WHERE C.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM"
        "   AND L.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM"
        "   AND L.ID_LOTE_ABATE = :ID_LOTE_ABATE AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE"
        "   AND C.ID_ESPECIE_GADO = DECODE(:ID_ESPECIE_GADO, 0, C.ID_ESPECIE_GADO, :ID_ESPECIE_GADO)"
        "   AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA"
        " GROUP BY CL.DESCRICAO, L.VALOR_UNITARIO ORDER BY CL.DESCRICAO");
    d.AbreTotais(q, especie);
    if (q.IsEmpty()) return;
    Tabela(f, q,
           {{"CLASSIFICACAO", "DESCRICAO", nullptr, 1, 15},
            {"QTD.", "Quantidade", "0000", 16, 8},
            {"PESO", "Peso", "########0.00", 24, 12},
            {"MEDIA", "Média", "########0.00", 36, 12},
            {"MEDIA@", "Média@", "########0.00", 48, 12},
            {"VALOR@", "Valor@", "########0.00", 60, 12}},
           false);
}

void BlocosEspecie(FolhaRomaneio& f, DadosRomaneio& d, const Variante& v) {
    // LAYOUT_B's tables are wider
    const struct {
        int quantidade, peso, media, colunaPeso, colunaMedia;
        const char* mascaraPeso;
    } l = v.b ? decltype(l){12, 18, 21, 28, 46, "########0.00"} : decltype(l){8, 15, 15, 24, 39, v.pesoMilhar()};
    d.AbreTotais(d.Q_TotalEspecie, 0);
    for (d.Q_TotalEspecie.First(); !d.Q_TotalEspecie.Eof(); d.Q_TotalEspecie.Next()) {
        const double especie = Num(d.Q_TotalEspecie, "ID_ESPECIE_GADO");
        d.AbreTotais(d.Q_Totalizacao, especie);
        f.Avanca(2);
        f.VerificaQuebraPagina();
        f.Imp(1, Texto(d.Q_TotalEspecie, "DESCRICAO"));
        f.VerificaQuebraPagina();
        f.Avanca();
        f.Imp(1, ReplicaCaractere('-', 74));
        f.Avanca();
        f.VerificaQuebraPagina();
        LinhaAnimais(f, d.Q_Totalizacao, v.b ? "########0.00" : v.pesoMilhar(), v);
        if (v.layout == Layout::L) LinhaArrobas(f, d.Q_Totalizacao);
        f.Avanca(2);
        f.VerificaQuebraPagina();
        if (v.layout == Layout::L) {
            ClassesComPreco(f, d, especie);
        } else if (d.AbreTotais(d.Q_CalcTotalClassif, especie), !d.Q_CalcTotalClassif.IsEmpty()) {
            Tabela(f, d.Q_CalcTotalClassif,
                   {{"CLASSIFICACAO", "DESCRICAO", nullptr, 1, 15},
                    {"QTD.", "Quantidade", v.b && v.layout == Layout::K ? "0000" : v.quantidade(), 16, l.quantidade},
                    {"PESO", "Peso", l.mascaraPeso, l.colunaPeso, l.peso},
                    {"MEDIA", "Média", "########0.00", l.colunaMedia, l.media}},
                   false);
        }
        d.AbreTotais(d.Q_TotalTipificacao, especie);
        Tabela(f, d.Q_TotalTipificacao,
               {{"TIPIFICACAO", "DESCRICAO", nullptr, 1, 15},
                {"QTD.", "Quantidade", v.quantidade(), 16, l.quantidade},
                {"PESO", "Peso", l.mascaraPeso, l.colunaPeso, l.peso}},
               true);
        if (v.b) continue;
        d.AbreTotais(d.Q_TotalQualidade, especie);
        Tabela(f, d.Q_TotalQualidade,
               {{"QUALIDADE", "DESCRICAO", nullptr, 1, 15},
                {"QTD.", "Quantidade", v.quantidade(), 16, 8},
                {"PESO", "Peso", v.pesoMilhar(), 24, 15},
                {"MEDIA", "Média", "########0.00", 39, 15}},
               true);
    }
}

void TabelaLayoutD(FolhaRomaneio& f, DadosRomaneio& d, const Variante& v) {
    f.Avanca();
    d.AbreTotais(d.Q_TotalLayout_D, 0);
    Tabela(f, d.Q_TotalLayout_D,
           {{"ESPECIE", "Espécie", nullptr, 1, 15},
            {"CLASSIFICACAO", "Classificação", nullptr, 16, 15},
            {"TIPIFICACAO", "Tipificação", nullptr, 31, 12},
            {"QUALIDADE", "Qualidade", nullptr, 43, 10},
            {"QTD.", "Quantidade", v.quantidade(), 53, 6},
            {"PESO", "Peso", "########0.00", 59, 10},
            {"MEDIA", "Média", "########0.00", 69, 10}},
           false, 80);
}

void Resumo(FolhaRomaneio& f, DadosRomaneio& d, const Variante& v) {
    f.Avanca(2);
    f.VerificaQuebraPagina();
    const double especies = faturamento::Numero(
        "SELECT COUNT(DISTINCT ID_ESPECIE_GADO) QTDE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE "
        "AND ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA",
        {{"ID_LOTE_ABATE", core::Variant(d.idLote)},
         {"PRIMEIRA_CABECA", core::Variant(d.primeira_cabeca)},
         {"ULTIMA_CABECA", core::Variant(d.ultima_cabeca)}});
    if (especies <= 0) return;
    d.AbreTotais(d.Q_Totalizacao, 0);
    f.Imp(1, "RESUMO");
    f.Avanca();
    f.VerificaQuebraPagina();
    f.Imp(1, ReplicaCaractere('-', v.regra()));
    f.VerificaQuebraPagina();
    f.Avanca();
    f.VerificaQuebraPagina();
    LinhaAnimais(f, d.Q_Totalizacao, v.pesoMilhar(), v);
}

void Imprime(print::TextPrinter& RDprint1, DadosRomaneio& d, Layout layout) {
    const Variante v = LeVariante(layout);
    FolhaRomaneio f(RDprint1);
    Cabecalho(f, d, v);
    d.DefineFaixa();
    if (v.layout == Layout::L)
        ListaComArrobas(f, d);
    else if (v.a)
        ListaDuasPorLinha(f, d);
    else
        ListaUmaPorLinha(f, d, v);
    f.VerificaQuebraPagina();
    f.Imp(1, ReplicaCaractere('-', v.regra()));
    f.VerificaQuebraPagina();
    if (v.itens()) {
        f.Avanca();
        d.AbreTotais(d.Q_Totalizacao, 0);
        db::Query& t = d.Q_Totalizacao;
        f.Imp(1, "Total Pecas: " + Formata(v.layout == Layout::Extrato ? "00000" : "00000.0",
                                           Num(t, "QTDE_CABECAS_ITENS") * 2));
        f.Imp(20, Direita("########0.00", Num(t, "TOTAL_FINAL_ITENS"), 15) + "  Kg");
        f.Imp(42, "Media Arroba: " + Direita("########0.00", Num(t, "MEDIA_ARROBA_ITEM"), 8));
    }
    f.Avanca();
    f.VerificaQuebraPagina();
    f.Avanca();
    f.Imp(1, Centraliza("TOTAL GERAL", 80));
    f.Avanca();
    f.VerificaQuebraPagina();
    if (v.d)
        TabelaLayoutD(f, d, v);
    else
        BlocosEspecie(f, d, v);
    Resumo(f, d, v);
}

}  // namespace

void ImprimeRomaneioPadrao(print::TextPrinter& RDprint1, DadosRomaneio& d) { Imprime(RDprint1, d, Layout::Padrao); }
void ImprimeRomaneioLayoutK(print::TextPrinter& RDprint1, DadosRomaneio& d) { Imprime(RDprint1, d, Layout::K); }
void ImprimeRomaneioLayoutL(print::TextPrinter& RDprint1, DadosRomaneio& d) { Imprime(RDprint1, d, Layout::L); }

void GeraRomaneioPadrao(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote,
                        double codigoEmpresa) {
    RDprint1.SetTamanhoQteLinhas(66);
    RDprint1.SetTamanhoQteColunas(90);
    RDprint1.SetUsaGerenciadorImpr(true);
    RDprint1.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    ExecutaFechando(RDprint1, [&] {
        DadosRomaneio d(idLote, DadosRomaneio::Contagem::PorCarcaca);
        d.codigoEmpresa = codigoEmpresa;
        Imprime(RDprint1, d, Layout::Extrato);
        Conclui(RDprint1, imprime, arquivo);
    });
}

}  // namespace abate
