#include "finance/payables/MetodosPagamento.h"

#include <algorithm>
#include <sstream>

namespace pagar {

namespace {

// Effects are written "COLUNA=valor" (a value), "-COLUNA" (null), "~COLUNA" (empty text),
// separated by ';'. A leading '!' applies only to a new row, a trailing "?fgts0" only with the
// FGTS box off; "@name" stands for a group of columns.
struct Item {
    const char* texto;
    const char* codigo;
    const char* efeitos;
    bool enviaObservacao = true;
};

struct Lista {
    const char* combo;
    int banco;
    const char* leiaute;
    const char* antes;        // before the item's own effects
    const char* semItem;      // when nothing is chosen, after "antes"
    bool limpaInssForaDe16;   // DARF Normal alone keeps its INSS payment parameter
    std::vector<Item> itens;
};

const std::vector<std::pair<std::string, std::vector<std::string>>>& Grupos() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> g{
        {"inss", {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}},
        {"contribuinte", {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}},
        {"conta", {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                   "DIGITO_CONTA_FORNECEDOR"}},
        {"contaBanco", {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                        "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}},
        {"favorecido", {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"}}};
    return g;
}

void Expande(const std::string& texto, bool insercao, bool fgts, std::vector<Efeito>& out) {
    std::stringstream ss(texto);
    std::string s;
    while (std::getline(ss, s, ';')) {
        if (s.empty()) continue;
        if (s[0] == '!') {
            if (!insercao) continue;
            s.erase(0, 1);
        }
        if (const auto p = s.find("?fgts0"); p != std::string::npos) {
            if (fgts) continue;
            s.erase(p);
        }
        Efeito::Tipo tipo = Efeito::Tipo::Define;
        std::string valor;
        if (s[0] == '-' || s[0] == '~') {
            tipo = s[0] == '-' ? Efeito::Tipo::Limpa : Efeito::Tipo::Esvazia;
            s.erase(0, 1);
        } else {
            const auto igual = s.find('=');
            valor = s.substr(igual + 1);
            s.erase(igual);
        }
        std::vector<std::string> colunas{s};
        if (s[0] == '@')
            for (const auto& [nome, cols] : Grupos())
                if (nome == s.substr(1)) colunas = cols;
        for (const std::string& c : colunas) out.push_back({tipo, c, valor});
    }
}

constexpr const char* kFinalidade98 = "!FINALIDADE_DOC=98";
constexpr const char* kFinalidade22 = "!FINALIDADE_DOC=22";
constexpr const char* kTributoReal = "!FINALIDADE_DOC=22;~@favorecido";

const std::vector<Lista>& Listas() {
    static const std::vector<Lista> listas{
        {"dbFormaLancamento", 1, "", "-@inss;!TIPO_PESSOA_FAVORECIDO=F;!FINALIDADE_DOC=20", "", false,
         {{"Crédito em Conta Corrente", "01", "CODIGO_BANCO_FORNECEDOR=1;-@contribuinte"},
          {"Crédito Administrativo", "02", "~CONTA_CORRENTE_FORNECEDOR;~DIGITO_CONTA_FORNECEDOR;-@contribuinte"},
          {"DOC/TED - Documento de Crédito", "03", "-@contribuinte"},
          {"Cartão Salário", "04", "FINALIDADE_DOC=30;-@contribuinte"},
          {"Crédito em Conta Poupança", "05", "!FINALIDADE_DOC=20"},
          {"OP à disposição", "10", "-@contaBanco"},
          {"Liquidação de Títulos do próprio Banco", "30", kFinalidade98},
          {"Pagamento de Títulos de outros Bancos", "31", kFinalidade98},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", kFinalidade98},
          {"Tributo - DARF Normal", "16", kFinalidade98},
          {"Tributo - GPS (Guia da Previdência Social)", "17", kFinalidade98},
          {"Tributo - DARF Simples", "18",
           "!FINALIDADE_DOC=98;!CODIGO_RECEITA_TRIBUTO=6106;!VALOR_RECEITA_BRUTA_ACUMULADA=0"},
          {"Tributo - DARJ", "21", kFinalidade98},
          {"Tributo - GARE-SP ICMS", "22", kFinalidade98},
          {"Tributo - GARE-SP DR", "23", kFinalidade98},
          {"Tributo - GARE-SP ITCMD", "24", kFinalidade98}}},
        {"dbFormaLancamentoReal", 356, "", "-@inss;!TIPO_PESSOA_FAVORECIDO=F;!TIPO_CONTRIBUINTE=2;!FINALIDADE_DOC=20",
         "~@favorecido", false,
         {{"Crédito em Conta Corrente", "01", "CODIGO_BANCO_FORNECEDOR=356;-@contribuinte"},
          {"Cheque Pagamento / Administrativo", "02",
           "~CONTA_CORRENTE_FORNECEDOR;~DIGITO_CONTA_FORNECEDOR;-@contribuinte"},
          {"DOC / TED", "03", "-@contribuinte"},
          {"Recibo (OP à Disposição)", "10",
           "CODIGO_BANCO_FORNECEDOR=356;~CONTA_CORRENTE_FORNECEDOR;~DIGITO_CONTA_FORNECEDOR;-@contribuinte"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", "!FINALIDADE_DOC=22;!FINALIDADE_DOC=98?fgts0"},
          {"Tributo - DARF Normal", "16", kTributoReal},
          {"Tributo - GPS (Guia da Previdência Social)", "17", kTributoReal},
          {"Tributo - DARF Simples", "18",
           "!FINALIDADE_DOC=22;!CODIGO_RECEITA_TRIBUTO=6106;!VALOR_RECEITA_BRUTA_ACUMULADA=0;~@favorecido"},
          {"Pagamento com Autenticação", "20", ""},
          {"Tributo - GARE SP ICMS", "22", kTributoReal},
          {"Tributo - GARE SP DR", "23", kTributoReal},
          {"Tributo - GARE SP ITCMD", "24", kTributoReal},
          {"Tributo - IPVA SP", "25", kTributoReal},
          {"Tributo - Licenciamento SP", "26", "FINALIDADE_DOC=22;~@favorecido"},
          {"Tributo - DPVAT SP", "27", "FINALIDADE_DOC=22;NUMERO_PARCELA_NOTIFICACAO=5;~@favorecido"},
          {"Liquidação de Títulos do Próprio Banco", "30", "FINALIDADE_DOC=98"},
          {"Pagamento de Títulos de Outros Bancos", "31", "FINALIDADE_DOC=98;-@contribuinte"},
          {"TED - Outra Titularidade", "41", "-@contribuinte"},
          {"TED - Mesma Titularidade", "43", "-@contribuinte"}}},
        {"dbFormaLancamentoUnb", 409, "", "-@inss;!TIPO_PESSOA_FAVORECIDO=F;!CODIGO_COMPENSACAO=5", "", false,
         {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", "-@contribuinte;!FINALIDADE_DOC=2"},
          {"Crédito em Conta Corrente do Unibanco", "02",
           "-@contribuinte;!FINALIDADE_DOC=2;!CODIGO_COMPENSACAO=5;CODIGO_BANCO_FORNECEDOR=409"},
          {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03",
           "-@contribuinte;~FINALIDADE_DOC;CODIGO_BANCO_FORNECEDOR=409"},
          {"Ordem Pagamento/Cheque Administrativo", "04",
           "-@contribuinte;CODIGO_BANCO_FORNECEDOR=409;!FINALIDADE_DOC=7"},
          {"Liquidação de Títulos do Próprio Banco", "30", "-@contribuinte"},
          {"Pagamento de Títulos de Outros Bancos", "31", "-@contribuinte;FINALIDADE_DOC=9"},
          {"Tributo - DARF Simples", "05", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6;!CODIGO_RECEITA_TRIBUTO=6106"},
          {"Tributo - DARF Normal", "06", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6"},
          {"Tributo - GPS (Guia da Previdência Social)", "07", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6"}}},
        {"dbFormaLancamentoCtb", 745, "", "-@inss;-FINALIDADE_DOC;-CODIGO_COMPENSACAO;!TIPO_PESSOA_FAVORECIDO=F", "",
         false,
         {{"DOC COMPE", "071", "-CODIGO_FILIAL"},
          {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", "-CODIGO_FILIAL"},
          {"Cheque administrativo", "073", ""},
          {"Pagamento de título bancário (Ficha de Compensação)", "081", "-CODIGO_FILIAL"},
          {"TED (novo)", "083", "-CODIGO_FILIAL"}}},
        {"dbFormaLancamentoItau", 341, "", "!TIPO_PESSOA_FAVORECIDO=F;!TIPO_CONTRIBUINTE=2;!FINALIDADE_DOC=20", "", true,
         {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", ""},
          {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", "-@conta"},
          {"DOC \"C\"", "03", ""},
          {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", ""},
          {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", ""},
          {"DOC \"D\"", "07", ""},
          {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", "-@conta"},
          {"PAGAMENTO DE CONCESSIONÁRIAS", "13", ""},
          {"DARF NORMAL", "16", ""},
          {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", ""},
          {"DARF SIMPLES", "18", ""},
          {"IPTU", "19", ""},
          {"GARE - SP ICMS", "22", ""},
          {"IPVA", "25", ""},
          {"DPVAT", "27", ""},
          {"GR-PR - COM CÓDIGO DE BARRAS", "28", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", ""},
          {"TED - OUTRO TITULAR", "41", ""},
          {"TED - MESMO TITULAR", "43", ""},
          {"CARTÃO SALÁRIO", "60", ""},
          {"PIX TRANSFERÊNCIA", "45", "-PIX_QRCODE"},
          {"PIX QR-CODE", "47", "-TIPO_CHAVE;-CHAVE_PIX"}}},
        {"dbFormaLancamentoSantander", 33, "", "-@inss;!FINALIDADE_DOC=20", "", true,
         {{"Crédito em Conta Corrente", "01", "CODIGO_COMPENSACAO=000"},
          {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", "CODIGO_COMPENSACAO=700"},
          {"Crédito em Conta Poupança", "05", ""},
          {"Ordem de Pagamento/Recibo", "10", "-@conta"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", "", false},
          {"Tributo - DARF Normal", "16", "", false},
          {"Tributo - GPS (Guia da Previdência Social)", "17", "", false},
          {"Tributo - DARF Simples", "18", "", false},
          {"Caixa \"Autenticação\"", "20", ""},
          {"Tributo - GARE SP ICMS", "22", "", false},
          {"Tributo - GARE SP DR", "23", "", false},
          {"Tributo - GARE SP ITCMD", "24", "", false},
          {"Tributo - IPVA SP, RS e MG", "25", "", false},
          {"Tributo - LICENCIAMENTO SP, RS e MG", "26", "", false},
          {"Tributo - DPVAT SP, RS e MG", "27", "", false},
          {"Liquidação de Títulos do Próprio Banco", "30", "", false},
          {"Liquidação de Títulos outros Bancos", "31", "", false},
          {"Ordem de Crédito por Teleprocessamento - OCT", "35", "", false}}},
        // Every item but four ends with a tab, stored with the text.
        {"DBCBFormaLancamentoBradesco", 237, "CNAB 240", "!TIPO_PESSOA_FAVORECIDO=F;!TIPO_CONTRIBUINTE=2;!FINALIDADE_DOC=01",
         "", true,
         {{"Cadastro de favorecidos \t", "99", ""},
          {"Cartão Salário\t", "04", ""},
          {"Cheque Pagamento / Administrativo\t", "02", "-@conta"},
          {"Crédito em Conta Corrente\t", "01", ""},
          {"Crédito em Conta Poupança\t", "05", ""},
          {"Débito em Conta Corrente\t", "50", ""},
          {"Depósito Judicial em Conta Corrente\t", "71", ""},
          {"Depósito Judicial em Poupança\t", "72", ""},
          {"DOC/TED\t", "03", ""},
          {"Extrato de Conta Corrente\t", "40", ""},
          {"Extrato de Conta Investimento\t", "73", ""},
          {"Extrato para Gestão de Caixa\t", "70", ""},
          {"Liquidação de Títulos do Próprio Banco", "30", ""},
          {"OP à Disposição\t", "10", ""},
          {"Pagamento com Autenticação\t", "20", ""},
          {"Pagamento de Contas e Tributos com Código de Barras\t", "11", ""},
          {"Pagamento de Títulos de Outros Bancos", "31", ""},
          {"Pix QR-CODE", "47", "-TIPO_CHAVE;-CHAVE_PIX"},
          {"Pix Transferência", "45", "-PIX_QRCODE"},
          {"TED - Mesma Titularidade \t", "43", ""},
          {"TED - Outra Titularidade \t", "41", ""},
          {"TED para Transferência de Conta Investimento\t", "44", ""},
          {"Tributo - DARF Normal\t", "16", ""},
          {"Tributo - DARF Simples\t", "18", ""},
          {"Tributo - DARJ\t", "21", ""},
          {"Tributo - DPVAT\t", "27", ""},
          {"Tributo - GARE-SP DR\t", "23", ""},
          {"Tributo - GARE-SP ICMS\t", "22", ""},
          {"Tributo - GARE-SP ITCMD\t", "24", ""},
          {"Tributo - GPS (Guia da Previdência Social)\t", "17", ""},
          {"Tributo - IPTU - Prefeituras\t", "19", ""},
          {"Tributo - IPVA\t", "25", ""},
          {"Tributo - Licenciamento\t", "26", ""}}},
        {"DBComboBox1", 237, "outro", "", "", false,
         {{"Crédito Conta Corrente", "01", "~INSTRUCAO;!TIPO_DOCUMENTO=05"},
          {"Cheque OP - Ordem Pagamento", "02", ""},
          {"DOC - Documento Ordem de Crédito", "03", ""},
          {"Crédito Conta Corrente Real Time", "05", ""},
          {"TED CIP", "07", "!CAMPO_LIVRE=C"},
          {"TED STR", "08", ""},
          {"Título de Terceiro (Boleto Bancário)", "31", ""},
          {"Rastreamento de Titulo (DDA)", "30", ""}}},
        {"DBComboBox2", 399, "", "", "", false,
         {{"Crédito Conta Corrente", "01", "!TIPO_CONTA=1;-@inss"},
          {"Crédito Administrativo", "02", "-@inss"},
          {"DOC - Documento de Crédito", "03", "-@inss"},
          {"Crédito em Conta Poupança", "05", "TIPO_CONTA=2;-@inss"},
          {"Emissão de Cheque Salário", "07", "-@inss"},
          {"Arrecadação de Tributos Federais", "34", "FINALIDADE_DOC=95"},
          {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", "TIPO_CONTA=1;FINALIDADE_DOC=1"},
          {"Liquidação de Títulos em Carteira em outros Bancos", "31", "TIPO_CONTA=1;FINALIDADE_DOC=1"},
          {"", "", ""}}}};
    return listas;
}

const Lista* Procura(const std::string& combo) {
    for (const Lista& l : Listas())
        if (combo == l.combo) return &l;
    return nullptr;
}

bool Contem(const char* codigos, const std::string& codigo) {
    std::stringstream ss(codigos);
    std::string c;
    while (ss >> c)
        if (c == codigo) return true;
    return false;
}

struct LinhaPagina {
    int banco;
    bool cnab240;  // Bradesco only
    Pagina pagina;
    Favorecido favorecido;
    bool fgts;
    const char* codigos;
};

const std::vector<LinhaPagina>& Paginas() {
    using P = Pagina;
    using F = Favorecido;
    static const std::vector<LinhaPagina> t{
        {1, false, P::Credito, F::Ambos, false, "01 02 03 04 05 10"},
        {1, false, P::Boleto, F::Ambos, false, "30 31"},
        {1, false, P::Boleto, F::Nome, true, "11"},
        {1, false, P::Tributo, F::Nenhum, false, "16 17 18 21 22 23 24"},
        {33, false, P::Credito, F::Ambos, false, "01 03 05 10 20 35"},
        {33, false, P::Boleto, F::Ambos, false, "30 31"},
        {33, false, P::Tributo, F::Nenhum, false, "16 17 18 22 23 24"},
        {33, false, P::Ipva, F::Nenhum, false, "25 26 27"},
        {33, false, P::Contas, F::Ambos, false, "11"},
        {237, true, P::Credito, F::Ambos, false, "01 02 03 04 05 10 41 43"},
        {237, true, P::Boleto, F::Ambos, false, "19 30 31"},
        {237, true, P::Tributo, F::Nome, false, "16 17 18 22"},
        {237, true, P::Ipva, F::Nome, false, "25 27"},
        {237, true, P::Contas, F::Ambos, false, "11"},
        {237, true, P::Pix, F::Ambos, false, "45 47"},
        {341, false, P::Credito, F::Ambos, false, "01 02 03 05 06 07 10 41 43 60"},
        {341, false, P::Boleto, F::Ambos, false, "13 19 28 30 31"},
        {341, false, P::Tributo, F::Nome, false, "16 17 18 22"},
        {341, false, P::Ipva, F::Nome, false, "25 27"},
        {341, false, P::Pix, F::Ambos, false, "45 47"},
        {356, false, P::Credito, F::Ambos, false, "01 02 03 10 20 41 43"},
        {356, false, P::Boleto, F::Ambos, false, "30 31"},
        {356, false, P::Boleto, F::Nome, true, "11"},
        {356, false, P::Tributo, F::Nenhum, false, "16 17 18 19 22 23 24"},
        {356, false, P::Ipva, F::Nenhum, false, "25 26 27"},
        {409, false, P::Credito, F::Ambos, false, "01 02 03 04"},
        {409, false, P::Boleto, F::Ambos, false, "30 31"},
        {409, false, P::Tributo, F::Nome, false, "05 06 07"},
        {745, false, P::Credito, F::Ambos, false, "071 072 073 083"},
        {745, false, P::Boleto, F::Ambos, false, "081"}};
    return t;
}

struct LinhaTributo {
    std::vector<int> bancos;  // 2370: Bradesco of the CNAB 240 layout
    const char* codigos;
    std::vector<PainelTributo> paineis;
    const char* rotulo;  // nullptr: unchanged
    int referencia;      // -1 unchanged, 0 disabled, 1 enabled
    bool gps;
};

const std::vector<LinhaTributo>& Tributos() {
    using T = PainelTributo;
    static const std::vector<LinhaTributo> t{
        {{1}, "16", {T::Data, T::Outras}, "Exercício (DDMMAAAA)", -1, false},
        {{1}, "17", {T::Data, T::Outras}, "Exercício (MMAAAA)", -1, false},
        {{1}, "18", {T::Data, T::Receita, T::Outras}, "Exercício (MMAAAA)", -1, false},
        {{1}, "21", {T::Data, T::Inscricao}, "Exercício (MMAAAA) / N° Parcela", -1, false},
        {{1}, "22 23 24", {T::Data, T::Parcela, T::Outras, T::Inscricao, T::Divida}, "Exercício (MMAAAA)", -1, false},
        {{33, 356}, "16", {T::Data, T::Outras, T::Servico}, "Exercício (\"DDMMAAAA\")", 1, false},
        {{33, 356}, "17", {T::Data, T::Outras, T::Servico}, "Exercício (\"MMAAAA\")", 0, false},
        {{33, 356}, "18", {T::Data, T::Receita, T::Outras, T::Servico}, "Exercício (\"DDMMAAAA\")", -1, false},
        {{356}, "19", {T::Servico}, nullptr, -1, false},
        {{33, 356}, "22 23 24", {T::Data, T::Parcela, T::Inscricao, T::Divida, T::Servico}, "Exercício (\"MMAAAA\")", -1,
         false},
        {{2370, 341}, "16", {T::Data, T::Outras, T::Servico, T::Referencia, T::Inss}, "Exercício (DDMMAAAA)", -1, false},
        {{2370, 341}, "17", {T::Data, T::Outras, T::Servico}, "Exercício (MMAAAA)", -1, false},
        {{2370, 341}, "18", {T::Data, T::Receita, T::Outras, T::Servico}, "Exercício (DDMMAAAA)", -1, false},
        {{2370, 341}, "22", {T::Data, T::Parcela, T::Inscricao, T::Divida, T::Honorario, T::Servico},
         "Exercício (MMAAAA)", -1, false},
        {{409}, "05", {T::Data, T::Receita, T::Outras, T::Servico}, "Exercício (AAAAMMDD)", 0, false},
        {{409}, "06", {T::Data, T::Outras, T::Servico}, "Exercício (AAAAMMDD)", 1, false},
        {{409}, "07", {T::Data, T::Outras, T::Servico, T::TipoDocumento}, "Exercício (AAAAMM)", 1, true}};
    return t;
}

// Bradesco's two layouts have different tabs; its CNAB 240 one stands as its own bank here.
int ChaveBanco(int banco, bool cnab240) { return banco == 237 && cnab240 ? 2370 : banco; }

// Codes are separated by blanks; "-" stands for no code, and a leading "^" for every code but
// those listed.
struct LinhaServico {
    int banco;  // 2370: Bradesco of the CNAB 240 layout
    const char* grupo;
    const char* itens;
    const char* codigos;
};

const std::vector<LinhaServico>& Servicos() {
    static const std::vector<LinhaServico> t{
        {2370, "rgTipoServicoBradesco240", "0 5", "01 02 03 05 10 41"},
        {2370, "rgTipoServicoBradesco240", "1 6 7", "01 02 03 10 41"},
        {2370, "rgTipoServicoBradesco240", "2", "01 02 03 05 10 30 31 41 43"},
        {2370, "rgTipoServicoBradesco240", "3", "16 17 18 19 21 22 25 27"},
        {2370, "rgTipoServicoBradesco240", "4", "01 02 03 04 10 41"},
        {2370, "rgTipoServicoBradesco240", "8", "01 02 03 05 06 10 30 31 41 43"},
        {2370, "rgTipoServicoBoletoBradesco240", "0", "30 31"},
        {2370, "rgTipoServicoBoletoBradesco240", "1", "13 30 31"},
        {2370, "rgTipoServicoBoletoBradesco240", "2", "19 28"},
        {341, "rgTipoServicoItau", "0 5", "01 02 03 05 10 41"},
        {341, "rgTipoServicoItau", "1 6 7", "01 02 03 10 41"},
        {341, "rgTipoServicoItau", "2 8", "01 02 03 05 06 07 10 13 30 31 41 43"},
        {341, "rgTipoServicoItau", "3", "16 17 18 19 21 22 25 27 28 29"},
        {341, "rgTipoServicoItau", "4", "01 02 03 10 41 60"},
        {341, "rgTipoServicoBoletoItau", "0 1", "13 30 31"},
        {341, "rgTipoServicoBoletoItau", "2", "19 28"},
        {1, "rgTipoServicoBB", "0", "^05"},
        {1, "rgTipoServicoBoletoBB", "-1", "30 31"},
        {356, "rgTipoServicoBoletoReal", "-1", "30 31"},
        {409, "rgTipoServicoUnb", "0 1 2 3", "01 02"},
        {409, "rgTipoServicoUnb", "4 5", "04 -"},
        {409, "rgCompensacaoUnb", "2", "01"}};
    return t;
}

bool ServicoAceita(const char* codigos, const std::string& codigo) {
    const bool exceto = codigos[0] == '^';
    const bool listado = Contem(exceto ? codigos + 1 : codigos, codigo.empty() ? "-" : codigo);
    return exceto != listado;
}

}  // namespace

std::vector<ItemServico> ItensDeServico(int banco, bool cnab240, const std::string& codigo) {
    std::vector<ItemServico> out;
    const int chave = ChaveBanco(banco, cnab240);
    for (const LinhaServico& l : Servicos()) {
        if (l.banco != chave) continue;
        std::stringstream itens(l.itens);
        int item = 0;
        while (itens >> item) out.push_back({l.grupo, item, ServicoAceita(l.codigos, codigo)});
    }
    return out;
}

const std::vector<ListaMetodos>& ListasMetodos() {
    static const std::vector<ListaMetodos> out = [] {
        std::vector<ListaMetodos> v;
        for (const Lista& l : Listas()) {
            ListaMetodos m{l.combo, l.banco, l.leiaute, {}};
            for (const Item& i : l.itens) m.textos.push_back(i.texto);
            v.push_back(std::move(m));
        }
        return v;
    }();
    return out;
}

const ListaMetodos* ListaDoCombo(const std::string& combo) {
    for (const ListaMetodos& l : ListasMetodos())
        if (combo == l.combo) return &l;
    return nullptr;
}

std::optional<EscolhaMetodo> EscolheMetodo(const std::string& combo, int item, bool insercao, bool fgts) {
    const Lista* l = Procura(combo);
    if (!l) return std::nullopt;
    EscolhaMetodo e;
    Expande(l->antes, insercao, fgts, e.efeitos);
    const bool escolhido = item >= 0 && item < static_cast<int>(l->itens.size());
    if (!escolhido) {
        Expande(l->semItem, insercao, fgts, e.efeitos);
    } else {
        const Item& i = l->itens[static_cast<size_t>(item)];
        e.codigo = i.codigo;
        e.enviaObservacao = i.enviaObservacao;
        Expande(i.efeitos, insercao, fgts, e.efeitos);
    }
    if (l->limpaInssForaDe16 && e.codigo != "16") Expande("-@inss", insercao, fgts, e.efeitos);
    return e;
}

int ItemDoCodigo(const std::string& combo, const std::string& codigo) {
    const Lista* l = Procura(combo);
    if (!l || codigo.empty()) return -1;
    for (size_t i = 0; i < l->itens.size(); ++i)
        if (codigo == l->itens[i].codigo) return static_cast<int>(i);
    return -1;
}

std::optional<PaginaMetodo> PaginaDoMetodo(int banco, bool cnab240, const std::string& codigo) {
    for (const LinhaPagina& p : Paginas())
        if (p.banco == banco && p.cnab240 == (banco == 237 && cnab240) && Contem(p.codigos, codigo))
            return PaginaMetodo{p.pagina, p.favorecido, p.fgts};
    return std::nullopt;
}

std::vector<Pagina> PaginasDoBanco(int banco, bool cnab240) {
    std::vector<Pagina> out;
    for (const LinhaPagina& p : Paginas())
        if (p.banco == banco && p.cnab240 == (banco == 237 && cnab240) &&
            std::find(out.begin(), out.end(), p.pagina) == out.end())
            out.push_back(p.pagina);
    return out;
}

std::optional<TributoMetodo> TributoDoMetodo(int banco, bool cnab240, const std::string& codigo) {
    const int chave = ChaveBanco(banco, cnab240);
    for (const LinhaTributo& t : Tributos()) {
        if (std::find(t.bancos.begin(), t.bancos.end(), chave) == t.bancos.end() || !Contem(t.codigos, codigo))
            continue;
        TributoMetodo m{t.paineis, std::nullopt, std::nullopt, t.gps};
        if (t.rotulo) m.rotulo = t.rotulo;
        if (t.referencia >= 0) m.referencia = t.referencia == 1;
        return m;
    }
    return std::nullopt;
}

bool NaLista(const std::string& lista, const std::string& codigo) {
    return !codigo.empty() && lista.find(codigo) != std::string::npos;
}

const FamiliasBanco* FamiliasDoBanco(int banco) {
    static const FamiliasBanco kBancos[] = {
        {41, "Banrisul", "cmbBanrisulModalidade", "01, 03, 05, 10, 41, 43, 45", "20, 30, 31", "11", "16, 17, 18", "",
         "01, 03, 10, 41, 43, 45", "03, 10, 41, 43", "01, 10, 03, 41, 43, 45"},
        {422, "Safra", "cmbSafraModalidade", "CC, DOC, TED, CHQ", "CAB, COB", "", "", "", "CC, DOC, TED, CHQ", "", ""},
        {637, "Sofisa", "cmbSofisaModalidade", "01, 03, 04, 05, 41, 43, 44, 50, 70", "30, 31", "11",
         "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", "45, 47", "01, 03, 04, 05, 41, 43, 44, 50, 70",
         "03, 41, 43, 44", "01, 03, 05, 41, 43, 44"},
        {756, "Sicoob", "DBLkC_ModalidadeSicoob", "01, 03, 05, 41, 43", "30, 31", "11", "16, 17, 18", "",
         "01, 03, 05, 41, 43", "03, 41, 43", "01, 03, 05, 41, 43"}};
    for (const FamiliasBanco& b : kBancos)
        if (b.banco == banco) return &b;
    return nullptr;
}

std::optional<std::string> CompensacaoDoMetodo(int banco, const std::string& codigo, bool preparo) {
    if (banco == 422) return codigo == "DOC" ? "01" : codigo == "TED" ? "02" : "03";
    if (banco == 41) {
        if (NaLista("45", codigo)) return "009";
        if (NaLista(preparo ? "03" : "03, 05", codigo)) return "700";
        if (NaLista(preparo ? "41, 43, 10" : "41, 43", codigo)) return "018";
        return preparo ? std::optional<std::string>("") : std::nullopt;
    }
    const FamiliasBanco* f = FamiliasDoBanco(banco);
    if (!f) return std::nullopt;
    if (!NaLista(f->compensacaoFixa, codigo)) return "";
    return codigo == "03" ? "700" : "018";
}

}  // namespace pagar
