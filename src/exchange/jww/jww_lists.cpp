// The class map and the block list of the JWW and JWS files.

#include "exchange/jww/jww_lists.h"

#include <type_traits>

// Entries with the same No all stay in FList and GetItem still reaches each by position; just the
// map entry moves on to the newest.
void TJWWList::AddItem(int32_t No, const QByteArray& str)
{
    NoList e;
    e.CDataString = maxNameLength_ >= 0 ? str.left(maxNameLength_) : str;
    e.No = No;
    // Taken before the push_back, the size is the position the new entry is about to get.
    lastByNo_[No] = FList.size();
    FList.push_back(std::move(e));
}

NoList TJWWList::GetItem(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= FList.size())
        return {};
    return FList[static_cast<size_t>(i)];
}

NoList TJWWList::GetNoByItem(int32_t i) const
{
    const auto it = lastByNo_.find(i);
    if (it == lastByNo_.end())
        return {};
    // The stored position stays good because FList only ever grows at its end.
    return FList[it->second];
}

// Assigning a fresh object also resets both maps and countTotal_; a total left over would shift
// the start of every definition added afterwards.
void TJWWBlockList::Init()
{
    *this = TJWWBlockList();
}

void TJWWBlockList::AddBlockList(const CDataList& CData)
{
    // The first definition of a number fixes where lookups find its members;
    // the last one answers for its header and Count.
    firstStart_.try_emplace(CData.m_nNumber, countTotal_);
    // Overwrites where try_emplace above keeps. Numbers 5, 7, 5 with Counts 3, 2, 4 give starts 5
    // -> 0 and 7 -> 3, last positions 5 -> 2 and 7 -> 1, and a total of 9.
    lastDefinition_[CData.m_nNumber] = FBlockList_.size();
    countTotal_ += CData.Count;
    FBlockList_.push_back(CData);
}

// FDataList_ keeps the order across kinds, while the record goes into the array of its own kind.
// No definition is noted with it: the Counts alone decide whose member it is, so members must be
// added in the order of their definitions.
template <class R>
void TJWWBlockList::addMember(CDataType type, std::vector<R>& v, const R& d)
{
    FDataList_.push_back({type, static_cast<uint32_t>(v.size())});
    v.push_back(d);
}

void TJWWBlockList::AddDataListSen(const CDataSen& D) { addMember(CDataType::Sen, sen_, D); }
void TJWWBlockList::AddDataListEnko(const CDataEnko& D) { addMember(CDataType::Enko, enko_, D); }
void TJWWBlockList::AddDataListTen(const CDataTen& D) { addMember(CDataType::Ten, ten_, D); }
void TJWWBlockList::AddDataListMoji(const CDataMoji& D) { addMember(CDataType::Moji, moji_, D); }
void TJWWBlockList::AddDataListSunpou(const CDataSunpou& D)
{
    addMember(CDataType::Sunpou, sunpou_, D);
}
void TJWWBlockList::AddDataListSolid(const CDataSolid& D)
{
    addMember(CDataType::Solid, solid_, D);
}
void TJWWBlockList::AddDataListBlock(const CDataBlock& D)
{
    addMember(CDataType::Block, block_, D);
}

void TJWWBlockList::GetBlockList(int i, CDataList& result) const
{
    // Cast to unsigned, -1 would become 4294967295 and could match a stored number.
    if (i < 0)
        return;
    const auto it = lastDefinition_.find(static_cast<uint32_t>(i));
    if (it != lastDefinition_.end())
        result = FBlockList_[it->second];
}

int TJWWBlockList::GetDataListCount(int i) const
{
    if (i < 0)
        return 0;
    const auto it = lastDefinition_.find(static_cast<uint32_t>(i));
    return it == lastDefinition_.end() ? 0 : FBlockList_[it->second].Count;
}

// With starts 5 -> 0 and 7 -> 3, member 1 of number 7 lies at 4. j is not held against the Count,
// so a caller keeps it below that to stay inside the definition.
int64_t TJWWBlockList::memberPosition(int i, int j) const
{
    // Without a definition of that number the walk adds up every Count.
    int64_t start = countTotal_;
    if (i >= 0) {
        const auto it = firstStart_.find(static_cast<uint32_t>(i));
        if (it != firstStart_.end())
            start = it->second;
    }
    return start + j;
}

CDataType TJWWBlockList::MemberType(size_t pos) const
{
    return pos < FDataList_.size() ? FDataList_[pos].type : CDataType::Typerr;
}

CDataType TJWWBlockList::GetCDataType(int i, int j) const
{
    // A negative j can take the position below 0, hence the test before the cast to size_t.
    const int64_t pos = memberPosition(i, j);
    return pos < 0 ? CDataType::Typerr : MemberType(static_cast<size_t>(pos));
}

template <class R>
void TJWWBlockList::getMember(int i, int j, CDataType type, const std::vector<R>& v,
                              R& result) const
{
    const int64_t pos = memberPosition(i, j);
    // The index is valid only in the array of the member's own kind, so this match, which also
    // rules out positions past the end, must come before the read.
    if (pos < 0 || MemberType(static_cast<size_t>(pos)) != type)
        return;
    result = v[FDataList_[static_cast<size_t>(pos)].index];
}

void TJWWBlockList::GetCDataSen(int i, int j, CDataSen& result) const
{
    getMember(i, j, CDataType::Sen, sen_, result);
}
void TJWWBlockList::GetCDataEnko(int i, int j, CDataEnko& result) const
{
    getMember(i, j, CDataType::Enko, enko_, result);
}
void TJWWBlockList::GetCDataTen(int i, int j, CDataTen& result) const
{
    getMember(i, j, CDataType::Ten, ten_, result);
}
void TJWWBlockList::GetCDataMoji(int i, int j, CDataMoji& result) const
{
    getMember(i, j, CDataType::Moji, moji_, result);
}
void TJWWBlockList::GetCDataSunpou(int i, int j, CDataSunpou& result) const
{
    getMember(i, j, CDataType::Sunpou, sunpou_, result);
}
void TJWWBlockList::GetCDataSolid(int i, int j, CDataSolid& result) const
{
    getMember(i, j, CDataType::Solid, solid_, result);
}
void TJWWBlockList::GetCDataBlock(int i, int j, CDataBlock& result) const
{
    getMember(i, j, CDataType::Block, block_, result);
}

// The maps and the total follow from the definitions, so comparing definitions and members in
// order is enough.
bool TJWWBlockList::operator==(const TJWWBlockList& o) const
{
    if (FBlockList_ != o.FBlockList_ || FDataList_.size() != o.FDataList_.size())
        return false;
    for (size_t p = 0; p < FDataList_.size(); ++p) {
        if (MemberType(p) != o.MemberType(p))
            return false;
        bool same = false;
        VisitMember(p, [&](const auto& a) {
            o.VisitMember(p, [&](const auto& b) {
                // The nested visit is compiled for every pair of record types; this drops the
                // mixed pairs, which the kind check above keeps from occurring at run time.
                if constexpr (std::is_same_v<decltype(a), decltype(b)>)
                    same = a == b;
            });
        });
        if (!same)
            return false;
    }
    return true;
}
