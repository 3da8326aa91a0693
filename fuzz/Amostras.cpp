// Writes starting return files for the fuzz targets: retorno_amostras DIR writes DIR/<reader>/
// with a few files of the reader's layout.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bankfiles/returns/leitura/MontaRetorno.h"

namespace {

namespace fs = std::filesystem;
namespace lt = retorno::leiaute;
using namespace retorno::monta;

TPagamento Pagamento(const std::string& chave, std::array<std::string, 5> codigos, bool pago = true) {
    TPagamento p;
    p.Chave = chave;
    p.Fornecedor = "FORNECEDOR DE TESTE";
    p.Cgc = "12345678000195";
    p.Valor = 1234.56;
    p.Vencimento = core::DateTime::FromDate(2026, 12, 20);
    if (pago) p.Pagamento = core::DateTime::FromDate(2026, 12, 18);
    p.Codigos = std::move(codigos);
    return p;
}

void Escreve(const fs::path& arquivo, const std::vector<std::string>& linhas) {
    std::ofstream out(arquivo, std::ios::binary);
    for (const auto& l : linhas) out << l << "\r\n";
}

std::vector<std::string> Cnab(int banco, const lt::cnab240::TSegmento& a, const lt::cnab240::TSegmento& j,
                              char confirmacao, const char* servico) {
    return {Cnab240Cabecalho(banco, '2', confirmacao),
            Cnab240Lote(banco, "03", servico),
            Cnab240Detalhe(banco, 'A', a, Pagamento("12", {"00", "BD"})),
            Cnab240Detalhe(banco, 'J', j, Pagamento("13", {"BD"})),
            Cnab240Detalhe(banco, 'O', lt::cnab240::GenericoO, Pagamento("14", {"AG"})),
            Cnab240Detalhe(banco, 'N', lt::cnab240::GenericoN, Pagamento("15", {"00"}, false)),
            Cnab240Trailer(banco, '5'),
            Cnab240Trailer(banco, '9')};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const fs::path raiz = argv[1];
    using namespace lt::cnab240;
    const struct {
        const char* nome;
        std::vector<std::string> linhas;
    } arquivos[] = {
        {"CNAB240", Cnab(756, GenericoA, GenericoJ, '2', "20")},
        {"Brasil", Cnab(1, GenericoA, GenericoJ, '2', "20")},
        {"BradescoCNAB240", Cnab(237, GenericoA, GenericoJ, '2', "20")},
        {"Real", Cnab(356, RealA, GenericoJ, '2', "20")},
        {"Itau", Cnab(341, ItauA, ItauJ, '2', "20")},
        {"Santander", Cnab(33, SantanderA, SantanderJ, '2', "20")},
        {"HSBC", Cnab(399, HsbcA, HsbcJ, '1', "50")},
        {"Bradesco",
         {BradescoCabecalho('1', '1'), BradescoDetalhe(Pagamento("12", {"BD"}), "D", "01"),
          BradescoDetalhe(Pagamento("13", {"HF"}), "T", "05"), BradescoDetalhe(Pagamento("R123", {"AG"}), "", "30"),
          BradescoTrailer()}},
        {"Unibanco",
         {UnibancoCabecalho(), UnibancoDetalhe('1', ' ', Pagamento("12", {}), "17"),
          UnibancoDetalhe('2', '0', Pagamento("13", {"AG"}), "52"), UnibancoDetalhe('2', '9', Pagamento("14", {}), "52"),
          UnibancoDetalhe('2', '6', Pagamento("15", {}), "52", '1'), UnibancoTrailer()}},
        {"Safra",
         {SafraCabecalho('2'), SafraDetalhe(Pagamento("12", {"", "123", "AB1", "CD2", "EF3"}), "D", "C", "12"),
          SafraDetalhe(Pagamento("13", {}), "D", "L", "00"), SafraDetalhe(Pagamento("14", {}), "D", "K", "11"),
          SafraDetalhe(Pagamento("15", {}), "T", "L", "00"), SafraTrailer()}},
    };
    for (const auto& a : arquivos) {
        fs::create_directories(raiz / a.nome);
        Escreve(raiz / a.nome / "retorno.ret", a.linhas);
    }
    return 0;
}
