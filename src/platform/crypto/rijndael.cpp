/*
 * Encrypts and decrypts in CBC mode with Rijndael, using a 32-byte block where AES has 16.
 * `Encrypt` pads the text, expands the key into 15 round keys and chains each block to the cipher
 * block before it; `Decrypt` undoes this and then checks and strips the padding. The substitution
 * tables are computed at compile time from arithmetic in GF(2^8).
 */
#include "platform/crypto/rijndael.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/crypto/crypto_error.h"

namespace Platform::Rijndael {
namespace {

using Byte = std::uint8_t;

constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = kBlockSize / kRows;
constexpr std::size_t kRounds = 14;

using Block = std::array<Byte, kBlockSize>;  ///< column after column
using Column = std::array<Byte, kRows>;
using Shifts = std::array<std::size_t, kRows>;
using Substitution = std::array<Byte, 256>;
using RoundKeys = std::array<Block, kRounds + 1>;

/// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte left, Byte right) {
    Byte product = 0;
    // `left` doubles each turn and joins the product where `right` has a bit set. For 0x80 times
    // 2, the doubling overflows and is reduced to 0x1b, which the second turn adds.
    for (; right != 0; right >>= 1) {
        product ^= (right & 1) * left;
        left = static_cast<Byte>((left << 1) ^ ((left >> 7) * 0x1b));
    }
    return product;
}

/// The 254th power, which in GF(2^8) is the reciprocal, and 0 for 0.
constexpr Byte Reciprocal(Byte value) {
    Byte power = 1;
    // Seven squarings give the powers 2, 4, 8 and so on to 128, which add up to 254.
    for (int bit = 1; bit < 8; ++bit) {
        value = Multiply(value, value);
        power = Multiply(power, value);
    }
    return power;
}

constexpr Substitution kSubstitution = [] {
    Substitution table{};
    for (std::size_t value = 0; value < table.size(); ++value) {
        const Byte bits = Reciprocal(static_cast<Byte>(value));
        // For 0 this leaves 0x63. For 1 the rotations combine to 0x1f, and the constant makes it
        // 0x7c.
        table[value] = bits ^ std::rotl(bits, 1) ^ std::rotl(bits, 2) ^ std::rotl(bits, 3) ^
                       std::rotl(bits, 4) ^ 0x63;
    }
    return table;
}();

constexpr Substitution kInverseSubstitution = [] {
    Substitution table{};
    for (std::size_t value = 0; value < table.size(); ++value) {
        table[kSubstitution[value]] = static_cast<Byte>(value);
    }
    return table;
}();

// Rows 2 and 3 move by 3 and 4 columns, not by 2 and 3 as in AES, because the block has eight
// columns.
constexpr Shifts kShifts = {0, 1, 3, 4};  ///< columns to the left, for each row
// Moving on by the rest of the eight columns completes the circle: 3 and then 5 for row 2.
constexpr Shifts kInverseShifts = {0, kColumns - 1, kColumns - 3, kColumns - 4};

constexpr Column kMix = {2, 3, 1, 1};  ///< the first row of a circulant matrix
// Inverts `kMix`: 2·14 ^ 3·9 ^ 1·13 ^ 1·11 is 1 in this field.
constexpr Column kInverseMix = {14, 11, 13, 9};

void Substitute(auto& bytes, const Substitution& table) {
    for (Byte& byte : bytes) {
        byte = table[byte];
    }
}

void ShiftRows(Block& block, const Shifts& shifts) {
    const Block before = block;
    for (std::size_t index = 0; index < kBlockSize; ++index) {
        // One column to the left is four bytes further on: index 1 reads byte 5, and index 29
        // wraps round to byte 1. Reading from the copy keeps overwritten bytes out.
        block[index] = before[(index + shifts[index % kRows] * kRows) % kBlockSize];
    }
}

void MixColumns(Block& block, const Column& factors) {
    const Block before = block;
    for (std::size_t index = 0; index < kBlockSize; ++index) {
        const std::size_t top = index - index % kRows;
        block[index] = 0;
        for (std::size_t step = 0; step < kRows; ++step) {
            // The factors start at the byte's own row: row 1 gets 2 times row 1, 3 times row 2,
            // then rows 3 and 0.
            block[index] ^= Multiply(before[top + (index + step) % kRows], factors[step]);
        }
    }
}

void Add(Block& block, const Block& other) {
    std::ranges::transform(block, other, block.begin(), std::bit_xor<Byte>());
}

/// The key is as long as a block, so each round's key follows from the last one alone.
Block NextRoundKey(Block key, Byte roundConstant) {
    Column carried;
    // The last column, turned by one byte: a b c d becomes b c d a.
    std::rotate_copy(key.end() - kRows, key.end() - kRows + 1, key.end(), carried.begin());
    Substitute(carried, kSubstitution);
    carried[0] ^= roundConstant;
    for (std::size_t column = 0; column < kColumns; ++column) {
        // Keys of this length need a second substitution halfway, with no turn and no constant.
        if (column == kColumns / 2) {
            Substitute(carried, kSubstitution);
        }
        for (std::size_t row = 0; row < kRows; ++row) {
            // Each new column is the old one combined with the new column before it, so the order
            // of columns matters.
            carried[row] = key[column * kRows + row] ^= carried[row];
        }
    }
    return key;
}

RoundKeys Expand(const Block& key) {
    RoundKeys keys = {key};
    Byte roundConstant = 1;
    for (std::size_t round = 1; round <= kRounds; ++round) {
        keys[round] = NextRoundKey(keys[round - 1], roundConstant);
        // Doubles in the field: 1, 2, 4 up to 0x80 in round 8, then 0x1b in round 9.
        roundConstant = Multiply(roundConstant, 2);
    }
    return keys;
}

void EncryptBlock(Block& block, const RoundKeys& keys) {
    Add(block, keys[0]);
    for (std::size_t round = 1; round <= kRounds; ++round) {
        Substitute(block, kSubstitution);
        ShiftRows(block, kShifts);
        // The last round does not mix; `DecryptBlock` skips the same round.
        if (round != kRounds) {
            MixColumns(block, kMix);
        }
        Add(block, keys[round]);
    }
}

void DecryptBlock(Block& block, const RoundKeys& keys) {
    // The rounds run backwards, and so do the steps within each. The unsigned counter stops at 1,
    // and `keys[0]` follows on its own.
    for (std::size_t round = kRounds; round >= 1; --round) {
        Add(block, keys[round]);
        if (round != kRounds) {
            MixColumns(block, kInverseMix);
        }
        ShiftRows(block, kInverseShifts);
        Substitute(block, kInverseSubstitution);
    }
    Add(block, keys[0]);
}

Block ToBlock(std::string_view bytes) {
    if (bytes.size() != kBlockSize) {
        throw CryptoError("The key and the initialisation vector must have 32 bytes each");
    }
    Block block;
    std::ranges::copy(bytes, block.begin());
    return block;
}

std::string Padded(std::string_view plain) {
    // From 1 to 32 bytes, each holding the count. A text that already fills its blocks gets 32
    // more, so the last byte can be relied on to be a count.
    const std::size_t count = kBlockSize - plain.size() % kBlockSize;
    return std::string(plain).append(count, static_cast<char>(count));
}

std::string Unpadded(std::string padded) {
    const std::size_t count = static_cast<Byte>(padded.back());
    // `Decrypt` refuses empty input, so there is a last byte to read. The range is tested before a
    // string of that length is compared.
    if (count == 0 || count > kBlockSize || !padded.ends_with(std::string(count, padded.back()))) {
        throw CryptoError("The padding is wrong: the key is another, or the data is damaged");
    }
    padded.erase(padded.size() - count);
    return padded;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    const RoundKeys keys = Expand(ToBlock(key));
    const std::string padded = Padded(plain);
    Block chained = ToBlock(vector);
    std::string cipher;
    for (std::size_t start = 0; start < padded.size(); start += kBlockSize) {
        // `chained` holds the vector at first and the previous cipher block after that.
        Add(chained, ToBlock(std::string_view(padded).substr(start, kBlockSize)));
        EncryptBlock(chained, keys);
        cipher.append(chained.begin(), chained.end());
    }
    return cipher;
}

std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        throw CryptoError("The cipher text is not a whole number of blocks");
    }
    const RoundKeys keys = Expand(ToBlock(key));
    Block previous = ToBlock(vector);
    std::string padded;
    for (std::size_t start = 0; start < cipher.size(); start += kBlockSize) {
        const Block encrypted = ToBlock(cipher.substr(start, kBlockSize));
        // Decryption works in place, so `encrypted` stays untouched to be combined with the next
        // block.
        Block block = encrypted;
        DecryptBlock(block, keys);
        Add(block, previous);
        padded.append(block.begin(), block.end());
        previous = encrypted;
    }
    return Unpadded(std::move(padded));
}

}  // namespace Platform::Rijndael
